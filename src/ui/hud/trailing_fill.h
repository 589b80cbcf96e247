#pragma once

#include "engine/scene/component.h"

namespace vf {

class Image;

/// The pale stretch behind a health bar that lingers after a hit to show how much was lost.
class TrailingFill : public Component {
    VF_TYPE(TrailingFill, Component)
public:
    Ref<Image> bar;
    Ref<Image> trail;
    float delay = 0.45f;  ///< Real seconds after the last loss before it follows.
    float speed = 0.7f;   ///< Bar lengths per real second.

private:
    void SwitchedOn() override;
    void LateStep() override;

    float lastFill_ = 0;
    float wait_ = 0;
};

}  // namespace vf

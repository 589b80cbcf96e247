#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Makes an element as wide as its half of the screen allows, whenever it is switched on.
class WidthScaler : public Component {
    VF_TYPE(WidthScaler, Component)
public:
    // Canvas units.
    float offsetL = 0;
    float offsetR = 0;
    float maxWidth = 540;

    float Width() const;
    void Width(float width);

protected:
    virtual float CanvasWidth() const;

private:
    void SwitchedOn() override;
};

}  // namespace vf

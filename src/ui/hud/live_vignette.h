#pragma once

#include "engine/scene/component.h"

namespace vf {

class Animator;

/// Reddens the screen's edges: in a flash when the player is hit, and steadily while health is low.
class LiveVignette : public Component {
    VF_TYPE(LiveVignette, Component)
public:
    Ref<Animator> anim;  ///< Trigger "Impact", float "Live".

    void Impact();
    void Impact(float value);
    /// The danger: 0 until health is critical, then rising to 0.3.
    void SetValue(float value);
};

}  // namespace vf

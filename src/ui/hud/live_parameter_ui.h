#pragma once

#include "engine/scene/component.h"

namespace vf {

class Animator;

/// The health bar over a body in the world. A hit brings it up, and it fades a few seconds after the last.
class LiveParameterUI : public Component {
    VF_TYPE(LiveParameterUI, Component)
public:
    Ref<Node> spT;         ///< The bar.
    Ref<Animator> spAnim;  ///< Float "Live", bool "isActive".
    bool isActive = false;
    float timeActive = 3;  ///< Game seconds that it stays after a hit.
    float value = 0;
    float maxValue = 0;
    Ref<Node> followT;
    Vec3 offset;                  ///< Only y counts: metres along the player's up.
    float distanceForCamera = 0;  ///< Metres. Above 0 the bar keeps one size on screen.

    void SetPArameter(float live, float maxLive);
    void Active();
    void Deactive();

private:
    void FrameStep() override;
    void Place();

    float time_ = 0;
};

}  // namespace vf

#pragma once

#include "engine/scene/component.h"

namespace vf {

class Animator;

/// Eases a figure's hands towards things to hold or point at, on top of its animation.
class CharacterIkAnim : public Component {
    VF_TYPE(CharacterIkAnim, Component)
public:
    Ref<Animator> characterAnim;
    Ref<Node> pointLIk;
    Ref<Node> pointRIk;
    float speedAnim = 8;  ///< Per second. Above 20 a long frame overshoots.
    float nextWeightL = 0;
    float nextWeightR = 0;

    void SetFolowLArm(Node* target, float weight);
    void SetFolowRArm(Node* target, float weight);

private:
    void FrameStep() override;

    float weightL_ = 0;
    float weightR_ = 0;
};

}  // namespace vf

/*
 * Eases one weight for each hand and passes it to the animator with the position and rotation of
 * that hand's target. The setters only store a target and the weight to reach; the hands change in
 * FrameStep.
 */
#include "combat/body/character_ik_anim.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"

namespace vf {

namespace {

void Reach(Animator& animator, Animator::Hand hand, const Node* target, float weight) {
    if (target) {
        animator.SetHandGoal(hand, target->Position(), target->Rotation(), weight);
    } else {
        // Losing its target frees the hand at once, whatever its weight. To let go gradually, keep
        // the target and set the next weight to 0.
        animator.SetHandGoal(hand, {}, kNoRotation, 0);
    }
}

}  // namespace

VF_DESCRIBE(CharacterIkAnim) {
    VF_FIELDS(characterAnim, pointLIk, pointRIk, speedAnim, nextWeightL, nextWeightR);
    // A binding passes one value: it names the target and gets the full weight.
    type.Operation<Ref<Node>>("SetFolowLArm", [](Self& self, Node* target) { self.SetFolowLArm(target, 1); });
    type.Operation<Ref<Node>>("SetFolowRArm", [](Self& self, Node* target) { self.SetFolowRArm(target, 1); });
}

void CharacterIkAnim::SetFolowLArm(Node* target, float weight) {
    pointLIk = target;
    nextWeightL = weight;
}

void CharacterIkAnim::SetFolowRArm(Node* target, float weight) {
    pointRIk = target;
    nextWeightR = weight;
}

void CharacterIkAnim::FrameStep() {
    // The weight moves on even without a target, so a target set later starts from whatever has
    // been reached. At speed 8 a frame of 0.025 seconds covers 0.2 of the gap: 0 goes to 0.2, then
    // 0.36 on the way to 1.
    weightL_ = LerpUnclamped(weightL_, nextWeightL, Time::Delta() * speedAnim);
    weightR_ = LerpUnclamped(weightR_, nextWeightR, Time::Delta() * speedAnim);
    Reach(*characterAnim, Animator::Hand::Left, pointLIk, weightL_);
    Reach(*characterAnim, Animator::Hand::Right, pointRIk, weightR_);
}

}  // namespace vf

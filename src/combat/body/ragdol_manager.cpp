#include "combat/body/ragdol_manager.h"

#include "combat/body/bone.h"
#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace vf {

VF_DESCRIBE(RagdolManager) {
    VF_FIELDS(rb, collider, bones, rootBone, speedBlend, currentBlend, nextBlend);
    VF_OPERATIONS(ActiveRagdol, SetPosition, BlendAllRagdolToAnim);
}

void RagdolManager::Created() {
    // The limbs are so thick that they overlap in most poses, and would spring apart at the first fall.
    for (const Bone* bone : bones) {
        if (bone && bone->boneRb) bone->boneRb->assembly = &node();
    }
}

void RagdolManager::ActiveRagdol(bool isOn) {
    if (rb) rb->IsKinematic(isOn);
    if (collider) collider->SetEnabled(!isOn);
    if (isOn) {
        currentBlend = nextBlend = 0;
    } else {
        // The root is at the feet: a figure that is standing already would be lifted to its own hips.
        if (nextBlend < 1) SetPosition();
        nextBlend = 1;
    }
    BlendAllRagdolToAnim();
}

void RagdolManager::SetPosition() {
    Node& hips = *rootBone->ragdolT;
    const Vec3 position = hips.Position();
    // A pose may lean the hips out of the fighting plane, and a root that is held to it could never get back.
    const bool keepsDepth = rb && rb->FreezePosition().z;
    node().Position({position.x, position.y, keepsDepth ? node().Position().z : position.z});
    hips.Position(position);
}

void RagdolManager::BlendAllRagdolToAnim() {
    currentBlend = Clamp01(currentBlend + (nextBlend - currentBlend) * Time::FixedDelta() * speedBlend);
    for (const Bone* bone : bones) {
        if (bone) Blend(*bone);
    }
}

void RagdolManager::Blend(const Bone& bone) const {
    if (bone.boneRb && !bone.isLock) {
        bone.boneRb->IsKinematic(currentBlend > 0);
        if (nextBlend == 1) bone.boneRb->Velocity({});
    }
    if (!bone.ragdolT || !bone.animT || currentBlend == 0) return;
    Node& drawn = *bone.ragdolT;
    drawn.LocalPosition(Lerp(drawn.LocalPosition(), bone.animT->LocalPosition(), currentBlend));
    drawn.LocalRotation(Lerp(drawn.LocalRotation(), bone.animT->LocalRotation(), currentBlend));
}

}  // namespace vf

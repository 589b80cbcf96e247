/*
 * Fills in the references between bones, animated nodes, rigid bodies and aim markers, taking what
 * it can from the nodes that the components sit on.
 */
#include "enemies/props/enemy_creator.h"

#include "combat/body/bone.h"
#include "combat/health/aim_marker.h"
#include "combat/health/mob_parameter.h"
#include "engine/data/describe.h"
#include "engine/physics/rigid_body.h"

namespace vf {

VF_DESCRIBE(EnemyCreator) {
    VF_FIELDS(bones, boneAnim, aimMarkers, mobParameter);
    VF_OPERATIONS(SetBone, SetAimMarker);
}

void EnemyCreator::Validate(const Value& source) const {
    if (boneAnim.size() != bones.size()) source.Fail("boneAnim needs one node for each of bones");
}

// Pairs the two lists by index, which is why Validate demands equal lengths.
void EnemyCreator::SetBone() {
    for (size_t i = 0; i < bones.size(); ++i) {
        Bone& bone = *bones[i];
        bone.ragdolT = &bone.node();
        bone.animT = boneAnim[i];
        bone.boneRb = bone.node().Get<RigidBody>();
    }
}

void EnemyCreator::SetAimMarker() {
    for (AimMarker* marker : aimMarkers) {
        // Looks for the Bone on the marker's own node.
        marker->bone = marker->node().Get<Bone>();
        marker->mobParameter = mobParameter;
    }
}

}  // namespace vf

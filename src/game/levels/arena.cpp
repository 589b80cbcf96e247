/*
 * Supplies a level's sky, its removal and its gravity. A subclass collects its fighters and hands
 * them to SetGravityOf, which adds what the gravity groups list and visits each body part. With a
 * gravity centre set, a part gets a LocalGravityUpdater, or has its present one initialized again;
 * without a centre, an updater found there is destroyed. The pass can therefore be repeated
 * without doubling anything.
 */
#include "game/levels/arena.h"

#include "combat/body/bone.h"
#include "combat/health/aim_marker.h"
#include "combat/health/mob_parameter.h"
#include "engine/data/describe.h"
#include "engine/physics/rigid_body.h"
#include "game/levels/level_gravity_group.h"
#include "game/levels/local_gravity_updater.h"

namespace vf {
namespace {

void SetLocalGravity(bool isOn, Node& owner, RigidBody* body, Node* pulled) {
    auto* updater = owner.Get<LocalGravityUpdater>();
    if (isOn) {
        (updater ? *updater : owner.Add<LocalGravityUpdater>()).Initialize(body, pulled);
    } else if (updater) {
        updater->Destroy();
    }
}

}  // namespace

VF_DESCRIBE(Arena) {
    VF_FIELDS(isTutorial, typesSky, isFog, gravityVector, gravityForce, centerGravityT, levelGravityGroups,
              otherParentT, spawnPlayerT);
    VF_OPERATIONS(SetGravityObjects, Destroy);
}

void Arena::Validate(const Value& source) const {
    if (typesSky.empty()) source.Fail("typesSky needs at least one sky");
}

// Needs at least one sky to index, which is what Validate checks for.
TypeSky Arena::GetTypeSky() const { return typesSky[Rng().Range(0, static_cast<int>(typesSky.size()))]; }

void Arena::Destroy() {
    // The next level is built in this same frame, and must not collide with what is left of this one.
    node().Destroy();
    node().SetActive(false);
}

void Arena::SetGravityOf(std::vector<MobParameter*> mobs) const {
    Log("SetGravityObjects");
    for (const Ref<LevelGravityGroup>& group : levelGravityGroups) {
        mobs.insert(mobs.end(), group->gravityMobs.begin(), group->gravityMobs.end());
        for (RigidBody* body : group->gravityRigids) {
            if (body) SetLocalGravity(isLocalGravity(), body->node(), body, &body->node());
        }
    }
    // The caller's list and the groups may both hold empty entries. They are dropped once here,
    // since the loop below dereferences each mob.
    std::erase(mobs, nullptr);
    for (const MobParameter* mob : mobs) {
        for (const AimMarker* part : mob->aimMarkers) {
            if (!part || !part->bone) continue;
            // The updater sits on the marker's node, but the body and the node it is given belong
            // to the marker's bone.
            SetLocalGravity(isLocalGravity(), part->node(), part->bone->boneRb, part->bone->ragdolT);
        }
    }
}

}  // namespace vf

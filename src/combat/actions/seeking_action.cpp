/*
 * Searches for the nearest living body around the owner's chest. GetTarget gathers the colliders
 * of a sphere, GetAimMarkers drops the dead and leaves one marker for each body, and those left
 * compete on distance and, if asked, on a clear line of sight. GetTarget measures from
 * `character`, so Initialize has to run first.
 */
#include "combat/actions/seeking_action.h"

#include "combat/fighters/character2.h"
#include "combat/health/aim_marker.h"
#include "combat/health/hit_rule.h"
#include "combat/health/mob_parameter.h"
#include "engine/data/describe.h"
#include "engine/physics/physics.h"

namespace vf {

VF_DESCRIBE(SeekingAction) { VF_FIELDS(findTargetRadius, timeUpdateFindTarget, isObstacles, obstacleLayer); }

void SeekingAction::Initialize(Fighter& owner) {
    isActive = false;
    // A cast to a reference cannot yield null: an owner that is no Character2 makes it throw
    // std::bad_cast.
    character = &dynamic_cast<Character2&>(owner);
    node().LocalPosition({});
    node().LocalRotation(kNoRotation);
}

MobParameter* SeekingAction::GetTarget(float radius) const {
    MobParameter* nearest = nullptr;
    for (const AimMarker* marker : GetAimMarkers(GetOverlapSphere(Chest(), radius))) {
        const Vec3 offset = marker->mobParameter->camTargetT->Position() - Chest();
        // `radius` shrinks to the distance of each body accepted, so from 10 with bodies at 6, 8
        // and 4 it goes to 6, rejects 8, then takes 4. The distance is tested first, which spares
        // a ray for bodies that are out already.
        if (Length(offset) >= radius || (isObstacles && IsBlocked(offset))) continue;
        nearest = marker->mobParameter;
        radius = Length(offset);
    }
    return nearest;
}

std::vector<AimMarker*> SeekingAction::GetAimMarkers(std::vector<Collider*> colliders) {
    // The dead go first: a body that still lies about shares its name with the next enemy of its spawn point.
    std::erase_if(colliders, [](const Collider* collider) {
        const AimMarker* marker = FindMarker(*collider);
        return !marker || !marker->mobParameter || !marker->mobParameter->isLive();
    });
    return OneMarkerPerBody(colliders);
}

std::vector<Collider*> SeekingAction::GetOverlapSphere(Vec3 position, float radius) const {
    return Physics::OverlapSphere(position, radius, layerMask);
}

std::vector<Collider*> SeekingAction::GetOverlapCapsule(Vec3 position1, Vec3 position2, float radius) const {
    return Physics::OverlapCapsule(position1, position2, radius, layerMask);
}

Vec3 SeekingAction::Chest() const { return character->mobParameter->camTargetT->Position(); }

bool SeekingAction::IsBlocked(Vec3 offset) const {
    // The ray ends at the target, so a wall behind it does not count. It also never goes beyond
    // findTargetRadius, even when GetTarget is asked for a larger radius.
    return Physics::CastRay(Chest(), offset, std::min(Length(offset), findTargetRadius), obstacleLayer).has_value();
}

}  // namespace vf

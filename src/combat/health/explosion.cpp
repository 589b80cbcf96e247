/*
 * Finds what stands within a radius, then hurts and pushes it, less with distance. Gather splits
 * the colliders into aim markers, one for each bone, and loose rigid bodies. Markers receive
 * damage and a push scaled by the bone's mass, while loose bodies are only pushed. Arguments given
 * to ActiveExplosion overwrite the fields, so a later call without arguments repeats them.
 */
#include "combat/health/explosion.h"

#include "combat/body/bone.h"
#include "combat/health/aim_marker.h"
#include "combat/health/hit_rule.h"
#include "combat/health/mob_parameter.h"
#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/ref_list.h"

namespace vf {
namespace {

bool IsSameBone(const AimMarker& a, const AimMarker& b) {
    // Compares names, so several colliders on one bone count as one hit. Both markers need a body,
    // which Gather checks first.
    return a.node().Name() == b.node().Name() && a.mobParameter->node().Name() == b.mobParameter->node().Name();
}

/// A heavy bone takes more than its share of the push, so that the trunk leads and the limbs trail.
float ShareOfPush(const AimMarker& marker) {
    const float total = marker.mobParameter->GetMass();
    if (!marker.bone || !marker.bone->boneRb || total <= 0) return 0;
    const float mass = marker.bone->boneRb->Mass();
    // At a mass of 10 this is the plain share, 10 / 80 = 0.125 of a body of 80. A bone of 20 gets
    // 2 * 20 / 80 = 0.5 in place of 0.25, and one of 5 gets about 0.03 in place of 0.06.
    return mass / 10 * mass / total;
}

}  // namespace

VF_DESCRIBE(Explosion) {
    VF_FIELDS(radius, damage, forceDamage, explosionDirection, explosionPosition, layerMask, tags);
    type.Operation<void>("ActiveExplosion", &Explosion::ActiveExplosion);
}

void Explosion::ActiveExplosion() {
    Log("Explosion ", node().Name());
    ActiveExplosion(radius, damage, forceDamage, tags);
}

void Explosion::ActiveExplosion(Vec3 position, float newRadius, float newDamage, float force, const TagList& newTags) {
    explosionPosition = position;
    ActiveExplosion(newRadius, newDamage, force, newTags);
}

void Explosion::ActiveExplosion(float newRadius, float newDamage, float force, const TagList& newTags) {
    radius = newRadius;
    damage = newDamage;
    forceDamage = force;
    tags = newTags;
    // Reads the fields set above, so it must follow them.
    Gather();
    // Copies: a victim's death may set this explosion off again.
    const auto markers = aimMarkers;
    const auto bodies = findRigidbodies;
    for (AimMarker* marker : markers) Blast(*marker);
    for (const auto& [name, body] : bodies) body->AddForce(PushAt(body->node().Position()));
}

void Explosion::Gather() {
    aimMarkers.clear();
    findRigidbodies.clear();
    // A zero explosionPosition stands for the node's own place.
    const Vec3 centre = IsZero(explosionPosition) ? node().Position() : explosionPosition;
    for (const Collider* collider : Physics::OverlapSphere(centre, radius, layerMask)) {
        if (!isFindTag(collider->Tag(), tags)) continue;
        // A collider with a marker is never treated as a loose body, even when its marker is
        // passed over.
        if (AimMarker* marker = FindMarker(*collider)) {
            const auto isKept = [marker](const AimMarker* kept) { return IsSameBone(*kept, *marker); };
            if (marker->mobParameter && std::ranges::none_of(aimMarkers, isKept)) aimMarkers.emplace_back(marker);
        } else if (RigidBody* body = collider->Body()) {
            findRigidbodies.emplace(body->node().Name(), body);
        }
    }
}

void Explosion::Blast(AimMarker& marker) const {
    const Vec3 position = marker.BonePosition();
    const float share = GetRadiusDamage(Distance(position, node().Position()));
    ApplyHeavyHit(marker, damage * share, PushAt(position) * ShareOfPush(marker));
}

Vec3 Explosion::PushAt(Vec3 position) const {
    const Vec3 away = position - node().Position();
    // The fixed direction is added to the unit vector without normalizing the sum, so it changes
    // the strength as well as the angle.
    return (Normalized(away) + explosionDirection) * forceDamage * GetRadiusDamage(Length(away));
}

// Falls in a straight line: with a radius of 10 it is 1 at the centre, 0.6 at 4 and 0 at the edge.
float Explosion::GetRadiusDamage(float distance) const { return 1 - InverseLerp(0, radius, distance); }

bool Explosion::isFindAimMarker(const AimMarker* marker, std::vector<Ref<AimMarker>>& list) {
    return SweepAndFind(marker, list);
}

bool Explosion::isFindRigitbody(const RigidBody* body, std::vector<Ref<RigidBody>>& list) {
    return SweepAndFind(body, list);
}

}  // namespace vf

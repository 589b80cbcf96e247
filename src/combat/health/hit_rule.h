#pragma once

// How every attack finds what it has touched and hurts it.

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace vf {

class AimMarker;
class Collider;
class MobParameter;

/// What a fighter's `Power` makes of an attack's damage: 1 at power 1, 3 at power 2.
inline float PowerFactor(float power) { return std::abs(1 - power) * 2 + 1; }

/// The marker on the collider's node or else on its parent, if any.
AimMarker* FindMarker(const Collider& collider);

/// What makes two markers belong to one body.
enum class SameBody { ByName, ByIdentity };

/// The first marker of each body among these colliders, in the order found. Markers without a body are left out.
std::vector<AimMarker*> OneMarkerPerBody(std::span<Collider* const> colliders, SameBody rule = SameBody::ByName);

/// Whether an attack from there comes from the left of the body's `camTargetT`.
bool IsLeftOf(Vec3 attacker, const MobParameter& body);

struct Hit {
    float damage = 0;
    Vec3 direction;
    float bodyPush = 0;        ///< Newtons on the whole body in a light hit.
    float bonePush = 0;        ///< Newtons on the bone in a heavy hit.
    bool isRagdolMob = false;  ///< Heavy even if the body survives it.
    bool isFromLeft = false;
};

/// A light hit takes its damage and shoves the body; a heavy or a deadly one knocks it down through the bone.
/// The marker must have a body.
void ApplyHit(AimMarker& marker, const Hit& hit);

/// Knocks the marker's body down with this damage and this push, in newtons, on the bone.
void ApplyHeavyHit(AimMarker& marker, float damage, Vec3 push);
void ApplyHeavyHit(AimMarker& marker, float damage, Vec3 push, Vec3 position);

}  // namespace vf

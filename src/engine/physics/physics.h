#pragma once

#include <optional>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/layers.h"

namespace vf {

/// Gravity of the current world, and questions about its colliders as they stand right now.
/// Every query sees triggers. A cast ignores what it starts inside; an overlap reports it.
class Physics {
public:
    /// Metres per second squared.
    static Vec3 Gravity();
    static void Gravity(Vec3 acceleration);

    /// The nearest hit. `direction` may have any length; a zero direction hits nothing.
    static std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask layers);
    static std::optional<CastHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float distance,
                                             LayerMask layers);

    // In order of layer, then of appearance in the scene.
    static std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask layers);
    /// `from` and `to` are the centres of the caps.
    static std::vector<Collider*> OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers);
    static std::vector<Collider*> OverlapBox(Vec3 centre, Vec3 halfSize, Quat rotation, LayerMask layers);
};

}  // namespace vf

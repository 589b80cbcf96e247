/*
 * Answers casts and overlaps in two stages: the scene's colliders near the probe's extent are
 * visited first, then the placed shape of each is tested against the probe. Rays share the path of
 * spheres, with a radius of 0. Nothing is kept between calls.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/simulation/physics_scene.h"

namespace vf {
namespace {

std::vector<Collider*> Overlap(const PlacedSolid& probe, LayerMask layers) {
    std::vector<Collider*> found;
    PhysicsScene::Current().Colliders().ForEachNear(probe.solid.ExtentAt(probe.pose), layers, [&](Collider& collider) {
        if (Overlaps(probe, collider.Placed())) found.push_back(&collider);
    });
    return found;
}

}  // namespace

Vec3 Physics::Gravity() { return PhysicsScene::Current().gravity; }

void Physics::Gravity(Vec3 acceleration) { PhysicsScene::Current().gravity = acceleration; }

std::optional<CastHit> Physics::CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    return CastSphere(origin, 0, direction, distance, layers);
}

std::optional<CastHit> Physics::CastSphere(Vec3 origin, float radius, Vec3 direction, float distance,
                                           LayerMask layers) {
    if (IsZero(direction)) return std::nullopt;
    // With a unit heading, `distance` is in world units: direction (0, 0, 5) and distance 10 reach
    // 10, not 50.
    const Vec3 heading = Normalized(direction);
    const PlacedSolid probe{Solid::Sphere(radius), {origin}};
    const Extent path = probe.solid.ExtentAt(probe.pose).SweptBy(heading * distance);
    std::optional<CastHit> nearest;
    PhysicsScene::Current().Colliders().ForEachNear(path, layers, [&](Collider& collider) {
        // Each hit shortens the sweep for the colliders after it: with distance 10 and a hit at 4,
        // the rest are swept over 4 only. That is why a later contact may simply replace the
        // earlier one.
        const auto contact = Sweep(probe, heading, nearest ? nearest->distance : distance, collider.Placed());
        if (contact) nearest = CastHit{&collider, contact->point, contact->normal, contact->distance};
    });
    return nearest;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask layers) {
    return Overlap({Solid::Sphere(radius), {centre}}, layers);
}

std::vector<Collider*> Physics::OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers) {
    // Equal ends give no direction to turn towards; the capsule is then a sphere.
    const Quat rotation = IsZero(to - from) ? kNoRotation : FromToRotation(kUp, to - from);
    return Overlap({Solid::Capsule(radius, Distance(from, to) / 2), {(from + to) / 2.0f, rotation}}, layers);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 centre, Vec3 halfSize, Quat rotation, LayerMask layers) {
    return Overlap({Solid::Box(halfSize), {centre, rotation}}, layers);
}

}  // namespace vf

/*
 * Measures the gap between two convex shapes with Bullet's GJK solver and builds overlap tests and
 * sweeps on it. The Solid factories make shapes of a core plus a margin, and GapBetween subtracts
 * both margins from the distance between the cores. Overlaps reads the sign of that width, while
 * Sweep moves one solid forward gap by gap until the two touch.
 */
#include "engine/physics/simulation/solid.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/physics/simulation/bullet_math.h"

namespace vf {
namespace {

/// Every solid is a core with a rounded skin. Distances are measured between cores, so even a ray
/// that touches a flat face is still this far from the core and gets a clean normal.
constexpr float kSkin = 0.01f;
constexpr float kTouching = 0.0002f;
constexpr int kMaxAdvances = 32;

struct Gap {
    float width = 0;
    Vec3 point{0};
    Vec3 normal{0};
};

/// The free space between two solids, seen from the surface of `b`; nothing when they overlap deeply.
std::optional<Gap> GapBetween(const btConvexShape& a, const btTransform& atA, const btConvexShape& b,
                              const btTransform& atB) {
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&a, atA, &b, atB, btVector3(1, 0, 0), result)) return std::nullopt;
    // Points from `b` to `a`, since the first witness lies on the core of `a` and the second on
    // that of `b`.
    const btVector3 across = result.witnesses[0] - result.witnesses[1];
    const float length = across.length();
    if (length < kTouching) return std::nullopt;
    const btVector3 normal = across / length;
    // Two boxes with cores 0.05 apart have a width of 0.05 - 0.01 - 0.01 = 0.03. It turns negative
    // when only the skins overlap.
    return Gap{length - a.getMargin() - b.getMargin(), FromBullet(result.witnesses[1] + normal * b.getMargin()),
               FromBullet(normal)};
}

}  // namespace

bool RigidPose::IsNear(const RigidPose& other) const {
    constexpr float kSquaredMetres = 1e-8f;
    constexpr float kSquaredTurn = 1e-9f;
    const Vec3 shift = position - other.position;
    // q and -q are the same rotation, so the sign nearer to `rotation` is taken before
    // subtracting.
    const Quat turn = rotation - (glm::dot(rotation, other.rotation) < 0 ? -other.rotation : other.rotation);
    return glm::dot(shift, shift) < kSquaredMetres && glm::dot(turn, turn) < kSquaredTurn;
}

Solid Solid::Sphere(float radius) { return Solid(std::make_shared<btSphereShape>(std::max(radius, 0.0f))); }

Solid Solid::Box(const Vec3& halfSize) {
    // Bullet takes a box's margin from inside its size, so a half size below kSkin would leave a
    // negative core.
    auto box = std::make_shared<btBoxShape>(ToBullet(glm::max(glm::abs(halfSize), Vec3(kSkin))));
    box->setMargin(kSkin);
    return Solid(std::move(box));
}

Solid Solid::Capsule(float radius, float halfLength) {
    // Bullet's height runs between the cap centres: a halfLength of 0.5 gives 1, and a radius of
    // 0.3 then makes 1.6 overall.
    return Solid(std::make_shared<btCapsuleShape>(std::max(radius, 0.0f), 2 * std::max(halfLength, 0.0f)));
}

Solid Solid::Hull(std::span<const Vec3> points) {
    if (points.empty()) return Sphere(kSkin);
    auto hull = std::make_shared<btConvexHullShape>();
    for (const Vec3& point : points) hull->addPoint(ToBullet(point), false);
    hull->optimizeConvexHull();
    // The points form the core, so the hull reaches kSkin beyond them. The bounds include the
    // margin and are therefore computed after it is set.
    hull->setMargin(kSkin);
    hull->recalcLocalAabb();
    return Solid(std::move(hull));
}

Extent Solid::ExtentAt(const RigidPose& pose) const {
    btVector3 min;
    btVector3 max;
    shape_->getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

bool Overlaps(const PlacedSolid& a, const PlacedSolid& b) {
    const auto gap = GapBetween(a.solid.Shape(), ToBullet(a.pose), b.solid.Shape(), ToBullet(b.pose));
    return !gap || gap->width <= 0;
}

std::optional<SweepContact> Sweep(const PlacedSolid& mover, const Vec3& direction, float reach,
                                  const PlacedSolid& obstacle) {
    const btTransform atObstacle = ToBullet(obstacle.pose);
    btTransform atMover = ToBullet(mover.pose);
    auto gap = GapBetween(mover.solid.Shape(), atMover, obstacle.solid.Shape(), atObstacle);
    if (!gap || gap->width < 0) return std::nullopt;

    // A convex obstacle lies wholly behind the plane at its nearest point, so the mover can always go that far.
    float travelled = 0;
    for (int advance = 0; advance < kMaxAdvances; ++advance) {
        const float closing = -glm::dot(direction, gap->normal);
        // Comes before the touching test, so a mover that rests on the obstacle and slides along
        // it or leaves it reports no contact.
        if (closing <= 0) return std::nullopt;
        if (gap->width <= kTouching) break;
        // Each metre travelled closes `closing` metres of the gap: a width of 1 at a closing of
        // 0.5 allows 2 metres.
        travelled += gap->width / closing;
        if (travelled > reach) return std::nullopt;
        atMover.setOrigin(ToBullet(mover.pose.position + direction * travelled));
        const auto next = GapBetween(mover.solid.Shape(), atMover, obstacle.solid.Shape(), atObstacle);
        // The cores are now too close for a normal, so the last measured point and normal are
        // kept.
        if (!next) break;
        gap = next;
    }
    return SweepContact{travelled, gap->point, gap->normal};
}

}  // namespace vf

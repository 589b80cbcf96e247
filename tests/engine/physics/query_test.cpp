/*
 * Places colliders in a world and asks Physics about them directly, without stepping. Casts return
 * the nearest hit with its distance, normal and point, while overlaps return the colliders a probe
 * touches. Expected numbers come from plain geometry, often with a hit and a near miss on either
 * side of the limit.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/test_world.h"

namespace vf {
namespace {

constexpr LayerMask kAll = LayerMask::All();

TEST(PhysicsQuery, CastsFindTheSurfaceOfEveryShape) {
    // Obstacles stand at x = 5 and distance is how far the probe's centre travels. The turned box
    // has half thickness 1, so its face is met at 5 - 1.414 = 3.586. The sphere scaled [1, 4, 1]
    // takes the largest factor, radius 2. The lowered sphere is touched when the centres are 2
    // apart, at 5 - 1.732 = 3.268.
    const struct {
        const char* obstacle;
        float radius;
        float distance;
        Vec3 normal;
    } cases[] = {
        {"BoxCollider: {size: 2}", 0, 4, -kRight},
        {"BoxCollider: {size: [2, 400, 400]}", 0.5f, 3.5f, -kRight},
        {"BoxCollider: {size: [1, 9, 9]}\nscale: 2\nrotation: [0, 0, 45]", 0, 3.586f, {-0.7071f, -0.7071f, 0}},
        {"SphereCollider: {radius: 0.5, isTrigger: true}\nscale: [1, 4, 1]", 0, 3, -kRight},
        {"SphereCollider: {radius: 1, center: [0, -1, 0]}", 1, 3.268f, {-0.866f, 0.5f, 0}},
        {"CapsuleCollider: {radius: 0.5, height: 4}\nrotation: [0, 0, 90]", 0.25f, 2.75f, -kRight},
        {"MeshCollider: {mesh: {type: ShapeMesh, shapes: [{shape: Box, size: 1}]}}\nscale: 2", 0, 2.99f, -kRight},
    };
    for (const auto& [obstacle, radius, distance, normal] : cases) {
        SCOPED_TRACE(obstacle);
        TestWorld world;
        world.Spawn(Concat(obstacle, "\nposition: [5, 0, 0]"));
        // The direction is 3 long, yet distances must still come out in world units.
        const auto hit = Physics::CastSphere({}, radius, {3, 0, 0}, 10, kAll);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, distance, 0.002f);
        EXPECT_TRUE(Near(hit->normal, normal, 0.01f));
        // The contact lies one probe radius from the stopped centre, against the normal.
        EXPECT_TRUE(Near(hit->point, kRight * distance - normal * radius, 0.01f));
        EXPECT_FALSE(Physics::CastSphere({}, radius, kRight, distance - 0.02f, kAll));
        EXPECT_FALSE(Physics::CastSphere({}, radius, -kRight, 10, kAll));
    }
}

TEST(PhysicsQuery, ACastIgnoresWhatItStartsInsideButAnOverlapReportsIt) {
    TestWorld world;
    auto& around = world.Spawn<Collider>("BoxCollider: {size: 2}");
    // Spawned before the nearer box, so the order of creation can't give the right answer by
    // chance.
    world.Spawn("BoxCollider: {}\nposition: [9, 0, 0]");
    auto& nearer = world.Spawn<Collider>("BoxCollider: {}\nposition: [5, 0, 0]");

    EXPECT_EQ(Physics::CastRay({}, kRight, 20, kAll)->collider, &nearer);
    // The box begins at x = -1 and the probe already reaches -0.7, so it starts in contact and the
    // box is skipped.
    EXPECT_EQ(Physics::CastSphere({-1.2f, 0, 0}, 0.5f, kRight, 20, kAll)->collider, &nearer) << "moving deeper in";
    EXPECT_EQ(Physics::OverlapSphere({}, 0.1f, kAll), std::vector{&around});
    // A direction of zero length hits nothing.
    EXPECT_FALSE(Physics::CastRay({3, 0, 0}, {}, 20, kAll));
}

TEST(PhysicsQuery, OverlapsUseTheTrueShapeOfTheProbe) {
    TestWorld world;
    world.Spawn("SphereCollider: {radius: 0.5}\nposition: [2, 2, 0]");
    // The sphere's surface is 2.828 - 0.5 = 2.328 away. The corner of its bounding box is only
    // 2.12 away, so a test against bounds would wrongly report it at 2.3.
    EXPECT_EQ(Physics::OverlapSphere({}, 2.3f, kAll).size(), 0U);
    EXPECT_EQ(Physics::OverlapSphere({}, 2.4f, kAll).size(), 1U);
    // The capsule's axis passes 0.707 from the sphere's centre, leaving a gap of 0.207 between
    // 0.15 and 0.25.
    EXPECT_EQ(Physics::OverlapCapsule({0, 3, 0}, {3, 0, 0}, 0.15f, kAll).size(), 0U);
    EXPECT_EQ(Physics::OverlapCapsule({0, 3, 0}, {3, 0, 0}, 0.25f, kAll).size(), 1U);
    EXPECT_EQ(Physics::OverlapBox({}, {3, 0.1f, 1}, Euler(0, 0, -45), kAll).size(), 0U);
    // Sizes are half extents: turned towards the sphere the box reaches 3, past the surface at
    // 2.328.
    EXPECT_EQ(Physics::OverlapBox({}, {3, 0.1f, 1}, Euler(0, 0, 45), kAll).size(), 1U);
}

TEST(PhysicsQuery, SeesChangesAtOnceWithoutAStep) {
    TestWorld world;
    Node& holder = world.Spawn("children: {Wall: {layer: Terrain, BoxCollider: {}}}");
    Node& wall = holder.Child(0);
    const auto isAt = [](float x) {
        return !Physics::OverlapSphere({x, 0, 0}, 0.1f, LayerMask::Of({"Terrain"})).empty();
    };
    EXPECT_TRUE(isAt(0));
    holder.Position({10, 0, 0});
    EXPECT_FALSE(isAt(0));
    EXPECT_FALSE(isAt(12));
    holder.LocalScale(Vec3(5));
    // Scaled by 5 about x = 10, the wall spans 7.5 to 12.5.
    EXPECT_TRUE(isAt(12));
    wall.SetLayer("NoDO");
    EXPECT_FALSE(isAt(12));
    // Back on the masked layer first, so that only being inactive can explain the miss below.
    wall.SetLayer("Terrain");
    wall.SetActive(false);
    EXPECT_FALSE(isAt(12));
}

}  // namespace
}  // namespace vf

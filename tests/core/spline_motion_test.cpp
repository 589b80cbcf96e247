/*
 * Runs small spline scenes frame by frame and checks the node positions, node scales and mesh roll
 * that result. Most scenes are written inline as YAML, where "." names the node itself and "./A" a
 * child, so one node can be both the driver and what it drives. The last scene is loaded from the
 * garland asset and judged only by the range of its swing.
 */
#include "core/motion/splines/spline_node_blend_follow.h"
#include "core/motion/splines/spline_scaler.h"
#include "engine/effects/spline_mesh.h"
#include "support/sandbox.h"

namespace vf {
namespace {

TEST(SplineMotion, NodesGlideFromOneSetOfPinsToTheOther) {
    TestWorld world;
    auto& follower = world.Spawn<SplineNodeBlendFollow>(R"(
position: [50, 0, 0]
Spline: {path: {nodes: [{}, {}]}}
SplineNodeBlendFollow: {parentT: ., spline: ., nodesT: [., ./A], nodesT2: [., ./B]}
children: {A: {position: [0, 2, 0]}, B: {position: [4, 2, 0]}}
)");
    const Vec3& tip = follower.spline->path.nodes[1].position;
    world.Step();
    EXPECT_TRUE(Near(tip, {0, 2, 0}));
    follower.SetBlend(1, 0);
    world.Step();
    EXPECT_TRUE(Near(tip, {4, 2, 0}));
    // The blend now takes one second, so 15 frames cover a quarter of the way from x = 4 back to
    // 0, which gives 3.
    follower.SetBlend(0, 1);
    world.Step(15);
    EXPECT_TRUE(Near(tip, {3, 2, 0}));
}

TEST(SplineMotion, ScalesAreSpreadByLengthAndEaseToTheirTargets) {
    TestWorld world;
    auto& scaler = world.Spawn<SplineScaler>(R"(
Spline: {path: {nodes: [{position: 0}, {position: [2, 0, 0]}, {position: [5, 0, 0]}]}}
SplineScaler: {spline: ., lineScales: [0, 99, 10]}
)");
    const auto& nodes = scaler.spline->path.nodes;
    // Only the end scales count here: node 1 lies 2 along a length of 5, so it gets 10 * 2 / 5 = 4
    // and the 99 is ignored.
    scaler.SmothScale();
    EXPECT_NEAR(nodes[1].scale.x, 4, 1e-3f);

    // At quarter speed the half-second easing must still finish within 0.55 s of running, so it
    // cannot depend on scaled time.
    Time::Scale(0.25f);
    const std::vector<float> target{1, 2, 3};
    scaler.SetLineScale(target, 0.5f);
    EXPECT_GT(nodes[2].scale.y, 9);
    world.Run(0.55f);
    EXPECT_EQ(scaler.lineScales, target);
    EXPECT_EQ(nodes[2].scale, Vec2(3));
}

TEST(SplineMotion, TheMeshRollsWithANode) {
    TestWorld world;
    const auto& mesh = world.Spawn<SplineMesh>(R"(
MeshRenderer: {}
Spline: {}
SplineMesh: {tile: meshes/cutouts/disc}
SplineRotationFollow: {parentT: ., followT: ./Hand, splineMesh: ., offest: 5}
children: {Hand: {rotation: [0, 0, -30]}}
)");
    // The expected 35 is the offest of 5 minus the hand's -30 degrees.
    world.Step();
    EXPECT_NEAR(mesh.rotation.x, 35, 1e-3f);
}

TEST(SplineMotion, TheLanternsRockAboutTheirStringAsItSways) {
    Sandbox world;
    const Ref<SplineMesh> mesh = world.Place("scenery/city/garland", {}).Get<SplineMesh>();
    // Both limits start at 0, so a mesh that leans to one side only fails one of the two checks.
    float least = 0;
    float most = 0;
    for (int frame = 0; frame < 220; ++frame) {
        world.Step();
        least = std::min(least, mesh->rotation.x);
        most = std::max(most, mesh->rotation.x);
    }
    // Rocked both ways within one swing, but never turned over.
    EXPECT_LT(least, -10);
    EXPECT_GT(most, 10);
    EXPECT_LT(most - least, 40);
}

}  // namespace
}  // namespace vf

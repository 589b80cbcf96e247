/*
 * Builds effects into vertices on the CPU and checks their colours and extents, so nothing has to
 * be drawn. The effect tests collect a renderer's output in a fresh stream; the spline test reads
 * the mesh that its components rebuild when the world steps.
 */
#include "engine/effects/effect_renderer.h"

#include "engine/effects/effect_stream.h"
#include "engine/effects/spline.h"
#include "engine/geometry/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_world.h"

namespace vf {
namespace {

std::vector<ColoredVertex> Drawn(EffectRenderer& effect) {
    EffectStream stream;
    effect.Build(stream);
    return stream.vertices;
}

template <class Vertices>
std::pair<Vec3, Vec3> Extent(const Vertices& vertices) {
    // Starts inside out so that the first vertex sets both corners. Without vertices it stays that
    // way, with least above most.
    std::pair extent{Vec3(1e9f), Vec3(-1e9f)};
    for (const auto& vertex : vertices) {
        extent = {glm::min(extent.first, vertex.position), glm::max(extent.second, vertex.position)};
    }
    return extent;
}

TEST(EffectRenderer, ATintTurnsTheHueOfTheLayersThatTakeIt) {
    TestWorld world;
    const auto vertices = Drawn(world.Spawn<EffectRenderer>(R"(
EffectTint: {hue: 180}
children:
  Glow:
    SpriteRenderer: {layers: [{color: "#00FFFF"}, {color: "#00FFFF", tinted: false}, {glow: 2, additive: 1}]}
)"));
    // Three layers of four vertices each, so 0, 4 and 8 are the first of each layer. Turning cyan
    // by 180 degrees gives red, the untinted layer stays cyan, and white has no hue to turn: glow
    // doubles it, and additive takes its alpha to 0.
    ASSERT_EQ(vertices.size(), 12U);
    EXPECT_EQ(vertices[0].color, Vec4(1, 0, 0, 1));
    EXPECT_EQ(vertices[4].color, Vec4(0, 1, 1, 1));
    EXPECT_EQ(vertices[8].color, Vec4(2, 2, 2, 0));
}

TEST(EffectRenderer, ADepthOffsetKeepsThePlaceOnScreen) {
    TestWorld world;
    // The stream's camera stands 10 m away, so twice as far must be twice as large.
    const auto [least, most] =
        Extent(Drawn(world.Spawn<EffectRenderer>("SpriteRenderer: {size: [2, 4], depthOffset: 10}")));
    // Moved from 10 m to 20 m away, the half size of 1 by 2 becomes 2 by 4.
    EXPECT_TRUE(Near(least, {-2, -4, 10}));
    EXPECT_TRUE(Near(most, {2, 4, 10}));
}

TEST(TrailRenderer, ReachesBackForItsTimeAndNotAcrossAJump) {
    TestWorld world;
    // At 60 frames a second 0.5 s are 30 frames, or 3 m at 0.1 m each: from 6 back to 3. The extra
    // 0.01 keeps rounding from dropping the oldest point.
    auto& trail = world.Spawn<EffectRenderer>("TrailRenderer: {time: 0.51, width: 1}");
    for (int frame = 1; frame <= 60; ++frame) {
        trail.node().Position(kRight * (0.1f * frame));
        world.Step();
    }
    const auto [least, most] = Extent(Drawn(trail));
    EXPECT_TRUE(Near(least, {3, -0.5f, 0}));
    EXPECT_TRUE(Near(most, {6, 0.5f, 0}));

    // A leap of 34 m in one frame counts as a jump and clears the trail instead of stretching it.
    trail.node().Position({40, 0, 0});
    world.Step();
    EXPECT_TRUE(Drawn(trail).empty());
}

TEST(SplineMesh, FollowsItsSplineAsItMoves) {
    TestWorld world;
    auto& spline = world.Spawn<Spline>(R"(
MeshRenderer: {}
Spline: {path: {nodes: [{position: 0}, {position: [2, 0, 0]}]}}
SplineMesh: {tile: {type: ShapeMesh, shapes: [{shape: Box, size: [5, 0.1, 0.2]}]}}
)");
    world.Step();
    // The path now rises 3 along y, so the tile of length 5 is fitted to 3. The node's scale
    // widens 0.1 to 0.4 and leaves 0.2 as it is.
    spline.path.nodes[1] = {.position = {0, 3, 0}, .scale = {4, 1}};
    world.Step();
    const auto [least, most] = Extent(spline.node().Get<MeshRenderer>()->mesh->Data().vertices);
    EXPECT_TRUE(Near(least, {-0.4f, 0, -0.2f}));
    EXPECT_TRUE(Near(most, {0.4f, 3, 0.2f}));
}

}  // namespace
}  // namespace vf

/*
 * Checks the aiming arrow by the geometry it builds and by the size of its sprite. Direction turns
 * it, while Length and Size stretch it.
 */
#include "combat/aim/direction_arrow.h"

#include "engine/effects/effect_stream.h"
#include "engine/effects/sprite_renderer.h"
#include "support/test_world.h"

namespace vf {
namespace {

TEST(DirectionArrow, ReachesItsLengthAlongTheAim) {
    TestWorld world;
    auto& arrow =
        world.Spawn<DirectionArrow>("{extends: templates/effects/aim_arrow, SpriteRenderer: {depthOffset: 0}}");
    arrow.Position({1, 1, 0});
    arrow.Length(3);
    for (const Vec3& aim : {kRight, -kRight, kUp, -kUp}) {
        arrow.Direction(aim);
        EffectStream stream;
        arrow.iconSr->Build(stream);
        float reach = 0;
        for (const ColoredVertex& vertex : stream.vertices) {
            // The projection onto the aim gives the distance of the furthest vertex from the
            // arrow's origin, whichever way it points.
            reach = std::max(reach, Dot(vertex.position - arrow.Position(), aim));
            ASSERT_NEAR(vertex.position.z, 0, 1e-3f) << "the arrow must not turn its edge to the camera";
        }
        EXPECT_NEAR(reach, 3, 1e-3f);
    }
}

TEST(DirectionArrow, LengthKeepsTheWidthAndSizeSetsBoth) {
    TestWorld world;
    auto& arrow = world.Spawn<DirectionArrow>("{SpriteRenderer: {size: [0.5, 1]}, DirectionArrow: {iconSr: .}}");
    arrow.Length(3);
    EXPECT_EQ(arrow.iconSr->size, Vec2(0.5f, 3));
    arrow.Size(2);
    EXPECT_EQ(arrow.iconSr->size, Vec2(2));
    // Size overwrites both sides of the sprite but not the stored length, so the two disagree
    // until Length is set again.
    EXPECT_EQ(arrow.Length(), 3);
}

}  // namespace
}  // namespace vf

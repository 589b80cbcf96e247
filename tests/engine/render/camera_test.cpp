/*
 * Checks that points go from world to screen and back to hand-worked values, and that a view drops
 * a sphere only when the whole of it lies outside.
 */
#include "engine/render/camera.h"

#include "support/test_world.h"

namespace vf {
namespace {

TEST(Camera, ConvertsBetweenWorldAndScreen) {
    // In the first row the view at depth 10 is 10 * tan(45°) = 10 high above its middle, so y = 10
    // lands on 960. Behind the camera depth is negative and mirrors the point: 480 + 480 * 5 / -10
    // = 240.
    const struct {
        const char* camera;
        Vec3 world;
        Vec3 screen;
    } cases[] = {
        {"{position: [0, 0, -10], Camera: {fieldOfView: 90}}", {0, 10, 0}, {270, 960, 10}},
        {"{position: [0, 0, -10], Camera: {fieldOfView: 90}}", {-5.625f, 0, 0}, {0, 480, 10}},
        {"{position: [0, 0, -10], Camera: {fieldOfView: 90}}", {0, 5, -20}, {270, 240, -10}},
        {"{rotation: [0, 90, 0], Camera: {fieldOfView: 90}}", {4, 0, -1}, {390, 480, 4}},
        {"Camera: {orthographic: true, orthographicSize: 4}", {1, -2, 50}, {390, 240, 50}},
    };
    TestWorld world;
    for (const auto& [yaml, point, screen] : cases) {
        SCOPED_TRACE(yaml);
        const Camera& camera = world.Spawn<Camera>(yaml);
        EXPECT_TRUE(Near(camera.WorldToScreenPoint(point), screen, 0.01f));
        EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), point));
    }
}

TEST(Camera, CullsOnlyWhatIsWhollyOutOfView) {
    // The side planes lean at 45 degrees: at x = 11.3 the centre is 1.3 / √2 = 0.92 outside,
    // within the radius of 1, and at 11.5 it is 1.06 outside.
    const View view({}, kNoRotation, {.fieldOfView = 90, .farClip = 100}, {100, 100});
    EXPECT_TRUE(view.Sees({{11.3f, 0, 10}, 1}));
    EXPECT_FALSE(view.Sees({{11.5f, 0, 10}, 1}));
    EXPECT_TRUE(view.Sees({{0, 0, -1}, 2}));
    EXPECT_FALSE(view.Sees({{0, 0, -3}, 2}));
    EXPECT_FALSE(view.Sees({{0, 0, 103}, 2}));
}

}  // namespace
}  // namespace vf

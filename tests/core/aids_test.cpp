/*
 * Checks three screen aids, each spawned in a world of its own: a cursor that swaps its sprite
 * while the pointer is down, a trail held in front of the camera and a counter that writes the
 * frame rate as text.
 */
#include "core/aids/finger_trail.h"
#include "core/aids/fps.h"
#include "core/aids/mouse_cursor.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/render/camera.h"
#include "support/touch.h"

namespace vf {
namespace {

TEST(MouseCursor, FollowsAndPressesWithThePointer) {
    TestWorld world;
    const auto& cursor = world.Spawn<MouseCursor>(R"(
        UiRect: {size: 100}
        Image: {}
        MouseCursor: {CursorSprite: icons/hand, CursorClickedSprite: icons/fist, cursorRt: ., cursorIm: .})",
                                                  &world.Spawn("extends: templates/ui/kit/screen"));
    Touch(world, PointerPhase::Down, {100, 700});
    EXPECT_EQ(cursor.cursorIm->sprite, cursor.CursorClickedSprite);
    EXPECT_LT(Distance(ScreenCenter(cursor.node()), {100, 700}), 0.01f);
    Touch(world, PointerPhase::Up, {100, 700});
    EXPECT_EQ(cursor.cursorIm->sprite, cursor.CursorSprite);
}

TEST(FingerTrail, StandsUnderTheFingerAtItsDistance) {
    TestWorld world;
    auto& trail = world.Spawn<FingerTrail>(
        "{position: [3, 0, -10], Camera: {}, FingerTrail: {camera: ., trailGo: ./Trail, distance: 4}, children: "
        "{Trail: {}}}");
    trail.SetPosition({100, 700});
    // The projected point carries its depth in z, so one comparison covers both the finger's pixel
    // and the distance of 4.
    EXPECT_TRUE(Near(trail.camera->WorldToScreenPoint(trail.trailGo->Position()), {100, 700, 4}, 0.1f));
}

TEST(Fps, CountsTheFramesOfEachSecond) {
    TestWorld world;
    const auto& fps = world.Spawn<Fps>("{Label: {}, Fps: {fpsTextUi: .}}");
    // Each pass steps through exactly one second. With powers of two the frame times add up
    // without rounding, so no frame slips into the next second.
    for (const int rate : {32, 64}) {
        for (int i = 0; i < rate; ++i) world->Step(1.0f / static_cast<float>(rate));
        EXPECT_EQ(fps.fpsTextUi->text, ToText(rate));
    }
}

}  // namespace
}  // namespace vf

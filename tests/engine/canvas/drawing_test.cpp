/*
 * Draws small screens with a real graphics context and reads single pixels back. Each test spawns
 * elements on a black backdrop, and ColorAt steps the world before it captures the picture, so a
 * test sees the state it has just set up. Points are given in canvas units from the middle, with y
 * upwards.
 */
#include "engine/canvas/controls/button.h"
#include "engine/render/gl/context.h"
#include "engine/render/graphics.h"
#include "support/touch.h"

namespace vf {
namespace {

class CanvasDrawing : public testing::Test {
protected:
    /// One unit is a tenth of a pixel; the backdrop is black.
    Node& Screen(const std::string& children) {
        return world.Spawn("{extends: templates/ui/kit/screen, Panel: {color: '#000000'}, children: {" + children +
                           "}}");
    }

    /// Takes canvas units from the middle of the screen.
    Vec3 ColorAt(Vec2 point) {
        world.Step();
        const Vec2 pixel = world->ScreenSize() * 0.5f + point * 0.1f;
        return world->Get<Graphics>().Capture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).Rgb();
    }

    // Comes before the world so that it exists when the world is built and outlives it, as members
    // are destroyed in reverse order.
    gl::Context context;
    TestWorld world{{.screenSize = {108, 192}}};
};

TEST_F(CanvasDrawing, ShapesCoverWhatTheyShouldAndNoMore) {
    struct Case {
        const char* element;
        Vec2 white, black;
    };
    // The shape reaches from -400 to 400. At radius 400 it is a circle, and {350, 350} lies 495
    // from its middle, outside. Clockwise by 0.6 covers 216 degrees from the top: {-60, -300} is
    // at 191 and drawn, {-300, -60} at 259 and not. In the last case {450, 0} is inside the inner
    // mask but outside the outer one, so nested masks must intersect.
    const Case cases[] = {
        {"Panel: {radius: 400}", {350, 0}, {350, 350}},
        {"Panel: {radius: 40, fillAmount: 0.25}", {-300, 0}, {-100, 0}},
        {"Panel: {fill: Downward, fillAmount: 0.25}", {0, 300}, {0, 100}},
        {"Panel: {radius: 400, fill: Clockwise, fillAmount: 0.6}", {-60, -300}, {-300, -60}},
        {"Panel: {fill: Anticlockwise, fillAmount: 0.2}", {-350, 350}, {350, 350}},
        {"Panel: {radius: 400, border: 100, hollow: true}", {350, 0}, {0, 0}},
        {"Image: {sprite: icons/back}", {-200, 0}, {380, 380}},
        {"Image: {sprite: icons/back, slice: 50}", {0, 0}, {390, 390}},
        {"Label: {text: L, size: 900, outline: 0}", {-110, 200}, {150, 200}},
        {"Mask: {radius: 400}, children: {A: {UiRect: {size: 1000}, Panel: {}}}", {350, 0}, {350, 350}},
        {"Mask: {}, children: {A: {UiRect: {size: 1000}, Mask: {}, Panel: {}}}", {350, 350}, {450, 0}},
    };
    for (const Case& c : cases) {
        Node& screen = Screen(Concat("Shape: {UiRect: {size: 800}, ", c.element, "}"));
        EXPECT_TRUE(Near(ColorAt(c.white), Vec3(1), 0.05f)) << c.element;
        EXPECT_TRUE(Near(ColorAt(c.black), Vec3(0), 0.05f)) << c.element;
        // A screen left standing would show through or cover the next case's shape.
        screen.Destroy();
    }
}

TEST_F(CanvasDrawing, BatchingKeepsLaterElementsOnTop) {
    // A and C are panels of the same kind with B between them. Drawn together before B, they would
    // leave the middle pure green instead of half blue.
    Screen(R"(A: {UiRect: {size: 800}, Panel: {radius: 9, color: '#FF0000'}},
              B: {UiRect: {size: 600}, Panel: {color: '#00FF00'}},
              C: {UiRect: {size: 200}, UiGroup: {alpha: 0.5}, Panel: {radius: 9, color: '#0000FF'}})");
    EXPECT_TRUE(Near(ColorAt({250, 0}), {0, 1, 0}, 0.02f));
    EXPECT_TRUE(Near(ColorAt({0, 0}), {0, 0.5f, 0.5f}, 0.02f));
}

TEST_F(CanvasDrawing, AButtonSinksUnderTheFingerEvenInAPause) {
    const Node& screen = Screen("B: {UiRect: {size: 800}, Panel: {}, Button: {}}");
    // A button takes no press until it has been in sight for a while.
    world.Run(2 * Button::kSightSeconds);
    Time::Scale(0);
    Touch(world, PointerPhase::Down, ScreenCenter(screen));
    // The panel ends at 400, so a slight shrink uncovers the backdrop at 390.
    EXPECT_TRUE(Near(ColorAt({390, 0}), Vec3(0), 0.02f));
    Touch(world, PointerPhase::Up, ScreenCenter(screen));
    // Game time stands still here, so the button has to grow back on real time.
    world.Run(0.5f);
    EXPECT_TRUE(Near(ColorAt({390, 0}), Vec3(1), 0.02f));
}

TEST_F(CanvasDrawing, AWorldSignIsSeenThroughTheCameraFromAnySide) {
    // Turned by 90 degrees about y, the camera looks along +x at the first sign, 10 ahead and 3
    // up. The middle of the picture stays free for the check on the second.
    world.Spawn(
        "{position: [-10, 0, 0], rotation: [0, 90, 0], Camera: {background: Plain, backgroundColor: '#000000'}}");
    world.Spawn("{extends: templates/ui/kit/world_sign, position: [0, 3, 0], UiRect: {size: 400}, Panel: {}}");
    // Behind the camera, where a careless projection would mirror it into the picture.
    world.Spawn("{extends: templates/ui/kit/world_sign, position: [-20, 0, 0], UiRect: {size: 400}, Panel: {}}");
    EXPECT_TRUE(Near(ColorAt({0, 500}), Vec3(1), 0.02f));
    EXPECT_TRUE(Near(ColorAt({0, 0}), Vec3(0), 0.02f));
}

}  // namespace
}  // namespace vf

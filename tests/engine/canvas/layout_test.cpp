/*
 * Checks where rectangles end up on screen, in pixels. The screen template is laid out for 1080 by
 * 1920 units and scaled to fit, so on a screen of 540 by 960 a unit is half a pixel, which
 * explains why the expected areas are often half the sizes in the YAML. Tests change a screen, a
 * node or an offset, step the world where layout has to run, and compare areas or their centres.
 */
#include "engine/canvas/ui_rect.h"
#include "support/test_world.h"

namespace vf {
namespace {

Node& Screen(TestWorld& world, const std::string& children) {
    return world.Spawn("{extends: templates/ui/kit/screen, children: {" + children + "}}");
}

// Compares the lower left corner first and returns its failure if it is off, so that the message
// names the corner that differs.
testing::AssertionResult IsAt(Node& screen, const char* path, const Area& expected) {
    const Area actual = UiRect::ScreenAreaOf(*screen.Find(path));
    auto corner = Near({actual.min, 0}, {expected.min, 0}, 0.01f);
    return corner ? Near({actual.max, 0}, {expected.max, 0}, 0.01f) : corner;
}

TEST(CanvasLayout, AnchorsHoldOnScreensOfEveryShape) {
    struct Case {
        Vec2 screen;
        Area corner, middle, strip;
    };
    // The scale is the smaller of width / 1080 and height / 1920. For 720 by 960 that is 0.5, so
    // Middle is 540 wide and the spare 180 are split into 90 on each side. Corner and Strip hold
    // to the screen's real edges instead.
    const Case cases[] = {
        {{540, 960}, {{470, 890}, {520, 940}}, {{0, 0}, {540, 960}}, {{20, 0}, {520, 100}}},
        {{540, 1200}, {{470, 1130}, {520, 1180}}, {{0, 120}, {540, 1080}}, {{20, 0}, {520, 100}}},
        {{720, 960}, {{650, 890}, {700, 940}}, {{90, 0}, {630, 960}}, {{20, 0}, {700, 100}}},
        {{1080, 1920}, {{940, 1780}, {1040, 1880}}, {{0, 0}, {1080, 1920}}, {{40, 0}, {1040, 200}}},
    };
    TestWorld world;
    // Plain has no UiRect, yet Strip must still stretch across the screen beyond it. Its width of
    // -80 means 80 units less than the parent's.
    Node& screen = Screen(world, R"(Corner: {UiRect: {anchor: TopRight, pivot: TopRight, position: -40, size: 100}},
        Middle: {UiRect: {size: [1080, 1920]}},
        Plain: {children: {Strip: {UiRect: {anchor: FillBottom, pivot: Bottom, size: [-80, 200]}}}})");
    for (const Case& c : cases) {
        world->ScreenSize(c.screen);
        world.Step();
        EXPECT_TRUE(IsAt(screen, "Corner", c.corner));
        EXPECT_TRUE(IsAt(screen, "Middle", c.middle));
        EXPECT_TRUE(IsAt(screen, "Plain/Strip", c.strip));
    }
}

TEST(CanvasLayout, MovingTheNodeMovesTheRectangleForGood) {
    TestWorld world;
    Node& box = Screen(world, "Box: {UiRect: {anchor: BottomLeft, size: 100}}").Child(0);
    box.Position({100, 200, 0});
    // A second step would show a layout that puts the node back to its old anchored place.
    world.Step(2);
    EXPECT_TRUE(Near(box.Position(), {100, 200, 0}));
    // The node's position is in pixels and the anchored one in units, hence twice the numbers.
    EXPECT_EQ(box.Get<UiRect>()->AnchoredPosition(), Vec2(200, 400));
}

TEST(CanvasLayout, RaisingTheBottomEdgeLeavesTheTop) {
    TestWorld world;
    Node& screen = Screen(world, "Sheet: {UiRect: {anchor: Fill}}");
    // Raises the bottom by 160 units, which are 80 pixels. The area is right at once, without a
    // step.
    screen.Child(0).Get<UiRect>()->OffsetMin({0, 160});
    EXPECT_TRUE(IsAt(screen, "Sheet", {{0, 80}, {540, 960}}));
}

TEST(CanvasLayout, LayoutsPlaceOnlyTheActiveChildren) {
    struct Case {
        const char* layout;
        Area first, last;
    };
    // In the first row three items of 100 and two gaps of 20 take 340 of 400, which leaves 30 at
    // each end; room for the inactive child would shift them. Sharing gives (400 - 40) / 3 = 120
    // each. In the first grid two cells of 150 fit side by side, so C starts the second row.
    const Case cases[] = {
        {"StackLayout: {spacing: 20}", {{30, 180}, {130, 220}}, {{270, 180}, {370, 220}}},
        {"StackLayout: {direction: Vertical, align: TopLeft, padding: 10}",
         {{10, 350}, {110, 390}},
         {{10, 270}, {110, 310}}},
        {"StackLayout: {spacing: 20, share: true, stretch: true}", {{0, 0}, {120, 400}}, {{280, 0}, {400, 400}}},
        {"StackLayout: {fit: true, padding: 5}", {{5, 180}, {105, 220}}, {{205, 180}, {305, 220}}},
        {"GridLayout: {cellSize: 150, spacing: 10, align: TopRight}", {{90, 250}, {240, 400}}, {{90, 90}, {240, 240}}},
        {"GridLayout: {cellSize: 50, columns: 1, fit: true, align: Left}", {{0, 100}, {50, 150}}, {{0, 0}, {50, 50}}},
    };
    // At this size a unit is a pixel, so the areas can be read straight from the YAML.
    TestWorld world({.screenSize = {1080, 1920}});
    // The pivot is off centre to show that layouts place the rectangle and not the pivot.
    world.Define("item", "UiRect: {size: [100, 40], pivot: [0.2, 1]}");
    for (const Case& c : cases) {
        Node& screen =
            Screen(world, Concat("Box: {UiRect: {anchor: BottomLeft, pivot: BottomLeft, size: 400}, ", c.layout,
                                 R"(, children: {A: {extends: item}, Off: {extends: item, active: false},
                                                            B: {extends: item}, C: {extends: item}}})"));
        world.Step();
        EXPECT_TRUE(IsAt(screen, "Box/A", c.first)) << c.layout;
        EXPECT_TRUE(IsAt(screen, "Box/C", c.last)) << c.layout;
    }
}

TEST(CanvasLayout, APriceStaysCentredWhateverItsLength) {
    TestWorld world;
    for (const char* amount : {"5", "12,345"}) {
        Node& screen = Screen(
            world, Concat("P: {extends: templates/ui/kit/price, children: {Text: {Label: {text: '", amount, "'}}}}"));
        world.Step();
        const Area text = UiRect::ScreenAreaOf(*screen.Find("P/Text"));
        // Makes sure the text has grown with its length, for a label of fixed width would pass the
        // next check too easily.
        EXPECT_GT(text.Size().x, 12 * std::strlen(amount));
        // Icon and text are centred together, on half the screen's width of 540.
        EXPECT_NEAR(UiRect::ScreenAreaOf(*screen.Find("P/Icon")).Union(text).Center().x, 270, 0.01f);
    }
}

}  // namespace
}  // namespace vf

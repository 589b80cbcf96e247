/*
 * Sends touches through the pointer input and checks what the controls make of them. Touches are
 * queued and handed out when the world steps, to the topmost element that stops them; buttons
 * answer with clicks, which the fixture counts, while the slider, dropdown and scroll view change
 * values of their own. Buttons ignore presses that begin too soon after they appear, so the
 * fixture and the dropdown test let time pass before they tap. Positions are in pixels, with two
 * canvas units to the pixel.
 */
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout/stack_layout.h"
#include "support/touch.h"

namespace vf {
namespace {

using enum PointerPhase;

// The middle of a screen of 540 by 960. A target of 200 units is 100 pixels wide around it, so
// kCorner is well outside.
constexpr Vec2 kMiddle{270, 480};
constexpr Vec2 kCorner{10, 10};
constexpr const char* kButton = "Target: {UiRect: {size: 200}, Button: {}}";

class Touches : public testing::Test {
protected:
    /// A screen with these children, whose first button counts its clicks.
    Node& Screen(const std::string& children) {
        Node& screen = world.Spawn("{extends: templates/ui/kit/screen, children: {" + children + "}}");
        // Passing true also finds a button that starts out inactive, which the sight test relies
        // on. Screens without a button are fine too.
        if (auto* button = screen.GetInChildren<Button>(true)) button->onClick.Add([this] { ++clicks; });
        // Lets the buttons on show become ready, so that the test's first press counts.
        world.Run(2 * Button::kSightSeconds);
        return screen;
    }

    TestWorld world;
    int clicks = 0;
};

TEST_F(Touches, ReachAButtonOnlyWhenNothingAboveStopsThem) {
    const std::string target = kButton;
    // Later siblings lie above earlier ones, unless a canvas order says otherwise. A cover stops
    // touches if its image blocks or it is a button, even a disabled one; a plain panel lets them
    // through. In the last case the button spans -20 to 180 and would contain the middle, but the
    // mask cuts it to 30 to 130.
    const std::pair<std::string, int> cases[] = {
        {target + ", Cover: {Image: {blocks: true}}", 0},
        {"Cover: {Image: {blocks: true}}, " + target, 1},
        {target + ", Cover: {Panel: {}}", 1},
        {target + ", Cover: {active: false, Image: {blocks: true}}", 1},
        {target + ", Cover: {scale: 0, Image: {blocks: true}}", 1},
        {target + ", Cover: {UiGroup: {touchable: false}, children: {Sheet: {Image: {blocks: true}}}}", 1},
        {target + ", Cover: {Button: {interactable: false}}", 0},
        {"Cover: {UiRect: {}, Canvas: {order: 1}, Image: {blocks: true}}, " + target, 0},
        {target + ", Cover: {UiRect: {}, Canvas: {order: -1}, Image: {blocks: true}}", 1},
        {"Target: {Button: {}, children: {Face: {Image: {blocks: true}}}}", 1},
        {"Target: {Button: {interactable: false}}", 0},
        {"Window: {UiRect: {position: [80, 0], size: 100}, Mask: {}, children: {" + target + "}}", 0},
    };
    for (const auto& [children, expected] : cases) {
        clicks = 0;
        Node& screen = Screen(children);
        Tap(world, kMiddle);
        EXPECT_EQ(clicks, expected) << children;
        // Otherwise the next case's taps could land on this case's elements.
        screen.Destroy();
    }
}

TEST_F(Touches, WaitForTheNextFrameAndMayBeginAndEndInOne) {
    Screen(kButton);
    auto& input = world->Get<PointerInput>();
    input.Queue({Down, 0, kMiddle});
    input.Queue({Up, 0, kMiddle});
    // Queueing alone must not reach the button; the events wait for the step.
    EXPECT_EQ(clicks, 0);
    world.Step();
    EXPECT_EQ(clicks, 1);
    // A tap that fits in one frame still shows as a press in it, although no finger is down any
    // more.
    EXPECT_TRUE(input.WasPressed());
    EXPECT_FALSE(input.IsPressed());
}

TEST_F(Touches, ClickOnlyIfTheyBeginAndEndOnTheButton) {
    // Sliding off and back again still clicks, since just the two ends matter. A second finger
    // adds no click, and neither does a repeated Down with the same id.
    const std::pair<std::vector<PointerEvent>, int> cases[] = {
        {{{Down, 0, kMiddle}, {Move, 0, kCorner}, {Up, 0, kCorner}}, 0},
        {{{Down, 0, kCorner}, {Move, 0, kMiddle}, {Up, 0, kMiddle}}, 0},
        {{{Down, 0, kMiddle}, {Move, 0, kCorner}, {Up, 0, kMiddle}}, 1},
        {{{Down, 0, kMiddle}, {Cancel, 0, kMiddle}, {Up, 0, kMiddle}}, 0},
        {{{Down, 0, kMiddle}, {Down, 1, kMiddle}, {Up, 1, kMiddle}, {Up, 0, kMiddle}}, 1},
        {{{Down, 0, kMiddle}, {Down, 0, kMiddle}, {Up, 0, kMiddle}}, 1},
    };
    Screen(kButton);
    for (const auto& entry : cases) {
        clicks = 0;
        for (const PointerEvent& event : entry.first) Touch(world, event.phase, event.position, event.id);
        // The distance from the start of the array is the case's index.
        EXPECT_EQ(clicks, entry.second) << "case " << &entry - cases;
        // No sequence may leave a finger behind, not even one with an Up after its Cancel.
        EXPECT_EQ(world->Get<PointerInput>().TouchCount(), 0);
    }
}

// A finger already on its way when the button appeared, as in a fight that ends under it, meant something else.
TEST_F(Touches, ClickOnlyAButtonThatWasInSightWhenTheyBegan) {
    // Seconds from the button's appearing to the press; below 0, the press comes first.
    const std::pair<float, int> cases[] = {{-0.5f, 0}, {0, 0}, {0.2f, 0}, {Button::kSightSeconds + 0.05f, 1}};
    for (const auto& [pressAfter, expected] : cases) {
        clicks = 0;
        Node& screen = Screen("Target: {active: false, UiRect: {size: 200}, Button: {}}");
        // For -0.5 the finger goes down on an empty place, and the button appears under it half a
        // second later.
        if (pressAfter < 0) Touch(world, Down, kMiddle);
        world.Run(std::max(-pressAfter, 0.0f));
        screen.Find("Target")->SetActive(true);
        world.Run(pressAfter);
        if (pressAfter >= 0) Touch(world, Down, kMiddle);
        // The finger stays down until the button has long been in sight, so a click that is
        // refused was refused for when the press began, not for when it ended.
        world.Run(2 * Button::kSightSeconds);
        Touch(world, Up, kMiddle);
        EXPECT_EQ(clicks, expected) << pressAfter;
        screen.Destroy();
    }
}

TEST_F(Touches, EndWithoutAClickWhenFocusIsLostOrTheButtonIsGone) {
    Node& screen = Screen(kButton);
    Touch(world, Down, kMiddle);
    // The Up that follows belongs to no touch any more and must not click.
    world->Get<PointerInput>().CancelAll();
    Touch(world, Up, kMiddle);

    Touch(world, Down, kMiddle);
    // The finger is still down on the button when it goes, so the later Move and Up must cope with
    // a target that no longer exists.
    screen.Destroy();
    world.Step();
    Touch(world, Move, kCorner);
    Touch(world, Up, kMiddle);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Touches, ASliderFollowsTheFingerToItsEndsAndReportsOnlyChanges) {
    auto& slider =
        *Screen("S: {extends: templates/ui/kit/slider, Slider: {minValue: 2, maxValue: 12, wholeNumbers: true}}")
             .GetInChildren<Slider>();
    std::vector<float> values;
    slider.onValueChanged.Add([&](float value) { values.push_back(value); });
    Touch(world, Down, kMiddle);
    // The height of 100 is away from the slider, which keeps following the finger all the same.
    // 272 rounds to 7 again and is not reported, 320 gives 9, and the last two lie beyond the ends
    // and are held at 12 and 2.
    for (const float x : {272.0f, 320.0f, 900.0f, -50.0f}) Touch(world, Move, {x, 100});
    EXPECT_EQ(values, (std::vector<float>{7, 9, 12, 2}));
}

TEST_F(Touches, ADropdownListsItsOptionsAboveLaterSiblings) {
    // Below comes later and blocks touches, so the options can be tapped only if the open list is
    // drawn above it.
    Node& screen = Screen(R"(D: {extends: templates/ui/kit/dropdown, Dropdown: {options: [A, B, C]}},
                             Below: {UiRect: {position: [0, -400], size: 600}, Image: {blocks: true}})");
    auto& dropdown = *screen.GetInChildren<Dropdown>();
    Tap(world, kMiddle);
    // The options are buttons that have just appeared, so they need their time in sight before a
    // tap counts.
    world.Run(2 * Button::kSightSeconds);
    Tap(world, screen.GetInChildren<StackLayout>()->node().Child(2));
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(dropdown.caption->text, "C");

    Tap(world, kMiddle);
    world.Run(2 * Button::kSightSeconds);
    // A tap beside the list closes it and keeps the value chosen before.
    Tap(world, kCorner);
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_FALSE(screen.GetInChildren<StackLayout>());
}

TEST_F(Touches, DraggingAButtonInAListScrollsInsteadOfClicking) {
    Node& screen = Screen(R"(List: {extends: templates/ui/kit/scroll_view,
                                    children: {Content/Row: {UiRect: {size: [700, 1168]}, Button: {}}}})");
    const auto& list = *screen.GetInChildren<ScrollView>();
    Touch(world, Down, kMiddle);
    // Three pixels are within what a finger wobbles during a tap, so this is still a click.
    Touch(world, Move, kMiddle + Vec2(0, 3));
    Touch(world, Up, kMiddle);
    EXPECT_EQ(clicks, 1);

    Touch(world, Down, kMiddle);
    Touch(world, Move, kMiddle + Vec2(0, 50));
    // 50 pixels are 100 units, so the content stays under the finger.
    EXPECT_FLOAT_EQ(list.Offset(), 100);
    Touch(world, Up, kMiddle + Vec2(0, 50));
    // Time for the list to coast on after the quick drag.
    world.Run(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(list.Offset(), 400) << "the fling stops at the end of the list";
}

}  // namespace
}  // namespace vf

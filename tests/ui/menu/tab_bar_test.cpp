/*
 * Checks the sliding tab bar: page positions, tab widths, the guard during a slide, and the lock
 * on the last tab. Open builds a small screen from generated data, with durations and shares set
 * there so that the expected numbers can be worked out by hand. Each test clicks tabs, runs part
 * or all of a slide, and compares the result with ExpectRestingOn.
 */
#include "core/save/save_system.h"
#include "engine/canvas/ui_rect.h"
#include "engine/system/haptics.h"
#include "support/started_save.h"
#include "ui/menu/ui_menu_navigator.h"
#include "ui/menu/ui_menu_panel.h"

namespace vf {
namespace {

// Tabs are numbered from 0, so this is the fifth.
constexpr int kLockedTab = 4;

/// Five tabs on a screen 1080 wide. The last unlocks at level 5.
class TabBar : public testing::Test {
protected:
    TabBar() { Open(); }

    void Open() {
        // The save has to be read before the tabs exist, because a tab's unlocking is restored
        // from it.
        StartSaveSystem(world);
        std::string nodes;
        for (int i = 0; i < 5; ++i) {
            // The two leading spaces place each page and tab under children in the text below,
            // next to Guard.
            nodes += Concat("  Page", i, ": {UiRect: {anchor: Fill}, UIMenuPanel: {}}\n  Tab", i,
                            ": {extends: templates/ui/menu/tab, Button: !remove , Parameter: {id: tab", i,
                            "}, UIMenuNavigatorButton: {menuPanel: /Page", i,
                            ", levelUnlock: ", i == kLockedTab ? 5 : 0, "}}\n");
        }
        bar = &world.Spawn<UIMenuNavigator>(R"(
extends: templates/ui/kit/screen
UIMenuNavigator: {panelGo: ., lockGo: /Guard, canvasRt: ., widthOnPrecent: 0.5, timeAnim: 0.5, timeClick: 0.1,
                  navigatorButtons: [/Tab0, /Tab1, /Tab2, /Tab3, /Tab4]}
children:
  Guard: {active: false}
)" + nodes);
        bar->isActivePanel(true);
        world.Run(0.2f);
    }

    UIMenuPanel& Page(int id) const { return *bar->navigatorButtons[id]->menuPanel; }
    float PageX(int id) const { return Page(id).Rect().AnchoredPosition().x; }
    float TabWidth(int id) const { return bar->navigatorButtons[id]->node().Get<UiRect>()->Width(); }

    // An even share of 1080 is 216. The active tab gets half as much again, 324, and the other
    // four split the remaining 756 into 189 each.
    void ExpectRestingOn(int active, float widthOn = 324, float widthOff = 189) const {
        for (int id = 0; id < 5; ++id) {
            EXPECT_EQ(Page(id).isActivePanel(), id == active) << id;
            EXPECT_NEAR(TabWidth(id), id == active ? widthOn : widthOff, 0.01f) << id;
        }
        EXPECT_EQ(PageX(active), 0);
        EXPECT_FALSE(bar->lockGo->IsActiveSelf());
    }

    TestWorld world;
    Ref<UIMenuNavigator> bar;
};

TEST_F(TabBar, SlidesTheNewPageInFromTheSideOfItsTabBehindAGuard) {
    // Nothing has been clicked yet, so the bar starts on its middle tab.
    ExpectRestingOn(2);
    bar->ClickNavigatorButton(0);
    world.Run(0.25f);
    // Half of timeAnim has passed, so the page is about halfway from -1080 to 0. The old page
    // stays exactly one screen width to its right.
    EXPECT_NEAR(PageX(0), -540, 80);
    EXPECT_NEAR(PageX(2), PageX(0) + 1080, 0.1f);
    EXPECT_TRUE(bar->lockGo->IsActiveSelf());
    world.Run(0.4f);
    ExpectRestingOn(0);
}

TEST_F(TabBar, TurningBackTakesOnlyAsLongAsWasPlayed) {
    bar->ClickNavigatorButton(3);
    world.Run(0.15f);
    bar->ClickNavigatorButton(2);
    // The way back needs about the 0.15 s already played. A full slide of 0.5 s would still be
    // running after this wait.
    world.Run(0.25f);
    ExpectRestingOn(2);
}

TEST_F(TabBar, AHastyTapIsNotEvenFelt) {
    int pulses = 0;
    world->Get<Haptics>().motor = [&](HapticPreset) { ++pulses; };
    bar->ClickNavigatorButton(2);
    // This click comes in the same frame as the last, well within timeClick, so it causes neither
    // a pulse nor a change of page.
    bar->ClickNavigatorButton(1);
    world.Run(1);
    EXPECT_EQ(pulses, 1);
    ExpectRestingOn(2);
}

TEST_F(TabBar, ALockedTabOpensFromItsLevelAndStaysOpen) {
    bar->ClickNavigatorButton(kLockedTab);
    world.Run(1);
    ExpectRestingOn(2);

    SaveSystem::ins->save.level = 5;
    // Showing the panel at level 5 unlocks the tab. The level then drops to 1 before saving, so
    // after the restart the tab can open only if its unlocking was stored by itself.
    bar->isActivePanel(true);
    SaveSystem::ins->save.level = 1;
    SaveSystem::ins->SaveJson();
    world.Restart();
    Open();
    bar->ClickNavigatorButton(kLockedTab);
    world.Run(1);
    ExpectRestingOn(kLockedTab);
}

TEST_F(TabBar, FollowsAResizedWindow) {
    world->ScreenSize({720, 960});
    world.Step(3);
    // The canvas is now 1440 wide: an even share is 288, half as much again is 432, and the other
    // four tabs get 252 each.
    ExpectRestingOn(2, 432, 252);
}

}  // namespace
}  // namespace vf

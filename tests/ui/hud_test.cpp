/*
 * Drives the widgets of the fight screen through their own methods, lets the world run, and reads
 * back text, fill, alpha and position. Some tests use the widgets that the MainScreen fixture
 * supplies, while others spawn a template with fields chosen to give round numbers. Where a widget
 * animates, the check depends on the time run before it, so a changed duration in the data can
 * call for a changed wait here.
 */
#include <gmock/gmock.h>

#include "core/stats/idle_parameter_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/texture.h"
#include "engine/scene/pool.h"
#include "support/main_screen.h"
#include "support/started_save.h"
#include "ui/floating/float_text.h"
#include "ui/floating/float_text_3d.h"
#include "ui/hud/aim_ui_manager.h"
#include "ui/hud/character_parameter_ui.h"
#include "ui/hud/live_parameter_ui.h"
#include "ui/hud/live_vignette.h"
#include "ui/hud/trailing_fill.h"
#include "ui/hud/ui_target_manager.h"
#include "ui/hud/update_parameter_ipd.h"
#include "ui/layout/horizontal_group_layout.h"

namespace vf {
namespace {

using testing::ElementsAre;

class Hud : public MainScreen {
protected:
    // The order is that of the search under OtherParent, and the ElementsAre checks rely on it.
    std::vector<std::string> FloatingTexts() const {
        std::vector<std::string> texts;
        for (const auto* text : ui.OtherParent()->GetAllInChildren<FloatText>())
            texts.push_back(text->textTextUI->text);
        return texts;
    }
};

TEST_F(Hud, HealthAmountsFloatTheirChangesUnlessTheyAreInfinite) {
    ui.Game();
    CharacterParameterUI& bars = *ui.playerParameterUI;
    bars.isChangeTextInfo = true;
    // The first 100 floats "+100", the repeated 100 floats nothing, 70 floats "-30" and 75 floats
    // "+5".
    for (const float health : {100.0f, 100.0f, 70.0f, 75.0f}) bars.SetHealthInfo(health, 100);
    EXPECT_FLOAT_EQ(bars.healthIm->fillAmount, 0.75f);
    EXPECT_EQ(bars.healthTextUI->text, "75");

    // A maximum of a million counts as infinite: the bar is full although the amount is only 5,
    // and no "+5" floats for it.
    bars.SetEnergyInfo(5, 1'000'000);
    EXPECT_EQ(bars.energyIm->fillAmount, 1);
    EXPECT_EQ(bars.energyTextUI->text, "Infinity");
    EXPECT_THAT(FloatingTexts(), ElementsAre("+100", "-30", "+5"));
    world.Run(2);
    EXPECT_THAT(FloatingTexts(), ElementsAre());
}

TEST_F(Hud, ThePlayersBarsKeepToTheirHalfOfTheScreenUpToALimit) {
    // The narrow screen stays below the limit with 524, and the wider one stops at 580. The size
    // changes while the main menu is up, so Game has to bring the bars back at the new width.
    for (const auto& [screenWidth, barsWidth] : {std::pair(540.0f, 524.0f), std::pair(720.0f, 580.0f)}) {
        ui.MainMenu();
        world->ScreenSize({screenWidth, 960});
        world.Step();
        ui.Game();
        EXPECT_FLOAT_EQ(ui.playerParameterUI->Width(), barsWidth);
    }
}

TEST_F(Hud, ALossLingersBehindTheHealthBar) {
    ui.Game();
    world.Step();
    const Image& trail = *ui.playerParameterUI->node().GetInChildren<TrailingFill>()->trail;
    ui.playerParameterUI->SetHealt(0.6f);
    // The trail has to be full still at 0.3 s after the loss, and level with the bar by 1.3 s.
    world.Run(0.3f);
    EXPECT_EQ(trail.fillAmount, 1);
    world.Run(1);
    EXPECT_EQ(trail.fillAmount, 0.6f);
}

TEST_F(Hud, AWorldBarFollowsItsBodyUntilSomeTimeAfterTheLastHit) {
    // An up that is not the world's own shows whose up the bar follows.
    scene.Find("Player")->Up(kRight);
    auto& bar = world.Spawn<LiveParameterUI>(R"(
        position: [0, 0, 8]
        extends: templates/ui/hud/world_health_bar
        LiveParameterUI: {followT: ., timeActive: 1, offset: [9, 6, 9], distanceForCamera: 5})");
    const UiGroup& group = *bar.spT->Get<UiGroup>();
    for (const float health : {80.0f, 30.0f}) {
        bar.SetPArameter(health, 100);
        bar.Active();
        // Together the two waits of 0.9 s exceed timeActive, so the bar is still visible after the
        // second only because Active starts the time again.
        world.Run(0.9f);
        EXPECT_FLOAT_EQ(group.alpha, 1);
        EXPECT_FLOAT_EQ(bar.spT->Find("Fill")->Get<Image>()->fillAmount, health / 100);
    }
    // Going 6 along the player's up from the body at (0, 0, 8) gives (6, 0, 8), which is 10 from
    // the origin. Brought to distanceForCamera 5, that is (3, 0, 4). The 9s in the offset leave no
    // trace in the result.
    EXPECT_TRUE(Near(bar.spT->Position(), {3, 0, 4}));
    // This is the player's up made perpendicular to the line just traced: 0.8 * 0.6 - 0.6 * 0.8 =
    // 0.
    EXPECT_TRUE(Near(bar.spT->Up(), {0.8f, 0, -0.6f}));
    // This makes 1.5 s since the last Active, which is past timeActive.
    world.Run(0.6f);
    EXPECT_EQ(group.alpha, 0);
}

TEST_F(Hud, TheVignetteFlashesOnAHitAndStaysOnlyInDanger) {
    auto& vignette = world.Spawn<LiveVignette>("extends: templates/ui/hud/vignette");
    const Image& edge = *vignette.node().Get<Image>();
    // Both hits flash almost fully, but a second later only the one with danger 0.2 leaves the
    // edge visible.
    for (const float danger : {0.0f, 0.2f}) {
        vignette.Impact(danger);
        world.Step(2);
        EXPECT_GT(edge.Alpha(), 0.9f);
        world.Run(1);
        EXPECT_EQ(edge.Alpha() > 0, danger > 0);
    }
}

TEST_F(Hud, MarkersSitWhereTheLineToTheEnemyMeetsTheInsetBorder) {
    // The screen is 540 by 960 with its centre at (270, 480), and an offset of 20 takes 10 from
    // each side. The enemy at (-250, 580) lies (-520, 100) from the centre; half of that reaches x
    // = 10, so the marker is at y = 530. The last enemy is at the centre itself, which gives no
    // direction, and its marker goes to the middle of the y = 950 edge.
    const std::pair<Vec2, Vec2> cases[] = {
        {{2000, 480}, {530, 480}}, {{-250, 580}, {10, 530}}, {{370, 1420}, {320, 950}},
        {{270, -900}, {270, 10}},  {{270, 480}, {270, 950}},
    };
    ui.targetManager->OutOfSightOffset = 20;
    // On a canvas of the whole screen; the game's own keeps clear of the band at the top.
    ui.targetManager->canvasRt = ui.canvasRt;
    for (const auto& [enemy, marker] : cases) EXPECT_TRUE(Near({ui.targetManager->EdgePoint(enemy), 0}, {marker, 0}));
}

TEST_F(Hud, AFloatingTextAppearsWhereItIsAskedAndMakesRoomForAnIcon) {
    const auto& origin = Asset<FloatText>("templates/ui/floating/float_text");
    const FloatText& plain = FloatText::Show(&origin, {100, 700, 0}, "MAX");
    const FloatText& priced = FloatText::Show(&origin, {}, "+5", {}, &Asset<Texture>("icons/coin"));
    world.Step(3);
    EXPECT_TRUE(Near(plain.node().Position(), {100, 700, 0}));
    EXPECT_FALSE(plain.iconGo->IsActive());
    EXPECT_EQ(plain.textRt->AnchoredPosition().x, 0);
    EXPECT_TRUE(priced.iconGo->IsActive());
    // The text moves 30 to the left for the icon, and stays at 0 without one.
    EXPECT_EQ(priced.textRt->AnchoredPosition().x, -30);
}

TEST_F(Hud, AWorldTextPlaysAgainEachTimeItComesFromThePool) {
    const Ref<FloatText3D> origin = &Asset<FloatText3D>("templates/ui/floating/float_text_3d");
    const Ref<FloatText3D> first = Pool::Spawn(origin);
    for (int use = 0; use < 2; ++use) {
        first->Active({0, 0, 5}, 1, "Critical", {}, 1, true);
        world.Run(0.3f);
        EXPECT_EQ(first->textTMP->Alpha(), 1);
        world.Run(1);
        EXPECT_FALSE(first->node().IsActive());
        // Getting the same object back shows that it returned to the pool by itself. This Spawn
        // also takes it out again for the second round.
        ASSERT_EQ(Pool::Spawn(origin), first);
    }
}

TEST_F(Hud, TheStatCardFloatsWhatWasReallyGainedAndReportsOnceWhenClosed) {
    StartSaveSystem(world);
    world.Define(
        "grit",
        "{type: ArrayIdleParameterData, id: grit, name: Grit, unitMetric: '%', maxLevel: 3, values: [10, 14, 20]}");
    auto& card = Place<UpdateParameterIPD>("extends: templates/ui/hud/stat_card");
    int closings = 0;
    card.Active(&Asset<IdleParameterData>("grit"), "+{0}", [&] { ++closings; });
    // Levels count from 0 here but from 1 on the card: LevelUp(1) goes from 10 to 14, LevelUp(2)
    // from 14 to 20, and the card then reads "Lv 3".
    card.LevelUp(1);
    card.LevelUp(2);
    EXPECT_THAT(FloatingTexts(), ElementsAre("+4", "+6"));
    EXPECT_EQ(card.nameTextUI->text + " " + card.levelTextUI->text + " " + card.valueTextUI->text, "GRIT Lv 3 20%");

    // These openings bring no callback, so the single closing counted belongs to the callback of
    // the first Active, and the second round shows that it is not called again.
    for (int opening = 0; opening < 2; ++opening) {
        card.Active(card.upgradeParameter, "", {});
        world.Run(0.5f);
        card.Deactive();
        world.Run(0.5f);
        EXPECT_FALSE(card.node().IsActive());
        EXPECT_EQ(closings, 1);
    }
}

TEST_F(Hud, TheReticleGrowsWithinItsRangeAndReappearsSmall) {
    auto& aim =
        Place<AimUIManager>("{extends: templates/ui/hud/reticle, AimUIManager: {minRange: 100, maxRange: 300}}");
    // A value above 1 stops at maxRange, and switching the reticle on puts it back to minRange.
    aim.Range(1.5f);
    EXPECT_EQ(aim.aimRt->Size(), Vec2(300));
    aim.IsActive(true);
    EXPECT_EQ(aim.aimRt->Size(), Vec2(100));
}

TEST_F(Hud, ARowIsAlignedByItsWidthWithoutTheSpacing) {
    // The two children take 200 of the 400, which leaves 200 for Right and 100 for Center. The
    // spacing of 20 only moves B, whose own y of 7 is kept.
    for (const auto& [alignment, start] : {std::pair("Left", 0), std::pair("Center", 100), std::pair("Right", 200)}) {
        const auto& row = Place<HorizontalGroupLayout>(
            Concat("{UiRect: {size: 400}, HorizontalGroupLayout: {mainRt: ., spacing: 20, typeAlignment: ", alignment,
                   "}, children: {A: {UiRect: {size: 100}}, B: {UiRect: {size: 100, position: [0, 7]}}}}"));
        world.Step();
        EXPECT_EQ(row.childRt[0]->AnchoredPosition(), Vec2(start, 0));
        EXPECT_EQ(row.childRt[1]->AnchoredPosition(), Vec2(start + 120, 7));
    }
}

}  // namespace
}  // namespace vf

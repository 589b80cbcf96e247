/*
 * Feeds values into the progress widgets and compares what they would show: segment icons and
 * colours, amount texts with their fill, ring arcs and the sliding wave circles. The group bar is
 * taken from the main screen, while the others are created from templates within their test. Most
 * checks turn the widget's state into short strings or numbers, so that one comparison covers a
 * whole row.
 */
#include <gmock/gmock.h>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/effects/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/main_screen.h"
#include "ui/progress/circle_progress.h"
#include "ui/progress/progress_bar.h"
#include "ui/progress/progress_bar_unit.h"
#include "ui/progress/progress_panel.h"
#include "ui/progress/wave_progress.h"
#include "ui/progress/wave_progress_level_unit.h"

namespace vf {
namespace {

using testing::ElementsAre;
using Progress = MainScreen;

TEST_F(Progress, TheGroupBarHasOneSegmentPerLevelAndStaggersNeighbouringIcons) {
    using enum TypeProgressBarUnit;
    auto& bar = *ui.node().GetInChildren<ProgressBar>();
    Texture* boss = &Asset<Texture>("icons/boss");
    bar.unitIconPosition = {0, 50};
    // Ten segments are built first so that the update to five has to get rid of the surplus. The
    // segments are counted only after a frame has passed.
    bar.UpdateProgressBar(std::vector<ProgressBarData>(10, {Next, boss}), nullptr, nullptr);
    bar.UpdateProgressBar({{Prev, boss}, {Current, boss}, {Next, boss}, {Next}, {Next, boss}}, nullptr, nullptr);
    world.Step();

    std::vector<float> heights;
    for (const auto* unit : bar.unitParent->GetAllInChildren<ProgressBarUnit>()) {
        // A hidden icon is noted as 0, which sets the segment without a picture apart from the
        // offsets 50 and -50.
        heights.push_back(unit->iconGo->IsActive() ? unit->IconPosition().y : 0);
    }
    EXPECT_THAT(heights, ElementsAre(50, -50, 50, 0, 50));
    EXPECT_EQ(bar.progressBarUnits[0]->im->color, bar.prevCol);
    EXPECT_EQ(bar.progressBarUnits[1]->im->color, bar.currentCol);
    EXPECT_EQ(bar.progressBarUnits[2]->im->color, bar.nextCol);
}

TEST_F(Progress, APanelWritesItsAmountInThreeWays) {
    auto& panel = Place<ProgressPanel>("extends: templates/ui/progress/amount_bar");
    const auto shown = [&] { return Concat(panel.progressTextUi->text, " ", panel.progressIm->fillAmount); };
    // The text drops the fraction, 7.5 becoming 7, but the fill keeps it: 7.5 / 30 is 0.25. In the
    // same way 1 of 8 reads 12% and fills 0.125.
    panel.SetProgress(7.5f, 30);
    EXPECT_EQ(shown(), "7 0.25");
    panel.SetProgressInt(3, 4);
    EXPECT_EQ(shown(), "3/4 0.75");
    panel.SetProgressRate(1, 8);
    EXPECT_EQ(shown(), "12% 0.125");
    // A full rate replaces the percentage with a word.
    panel.SetProgressRate(60, 60);
    EXPECT_EQ(shown(), "Unlock 1");
}

TEST_F(Progress, EachRingCutsItsOwnArc) {
    auto& half = world.Spawn<CircleProgress>("extends: templates/ui/progress/circle");
    auto& full = world.Spawn<CircleProgress>("extends: templates/ui/progress/circle");
    half.Value(0.5f);
    // Both rings are set before either is read, so a material shared between them would show up as
    // equal arcs. The value is capped at 1. The arc is what remains of the circle: 180 degrees at
    // 0.5 and 0 at 1.
    full.Value(1.5f);
    EXPECT_EQ(full.Value(), 1);
    EXPECT_EQ(half.progressSr->DrawnMaterial().GetFloat("_Arc2"), 180);
    EXPECT_EQ(full.progressSr->DrawnMaterial().GetFloat("_Arc2"), 0);
}

TEST_F(Progress, TheWaveStripScrollsOnByOneCircleInALevel) {
    auto& strip = Place<WaveProgress>("extends: templates/ui/progress/wave_strip");
    const auto circles = [&] {
        std::vector<std::string> texts;
        for (const auto& unit : strip.levelUnits) {
            texts.push_back(Concat(unit->bossIconGo->IsActive() ? "boss" : unit->nameTextUI->text, " at ", unit->X()));
        }
        return texts;
    };
    strip.Level(1);
    strip.progress(0.5f);
    // Circles stand 160 apart. Level 1 has none before it, so the row starts at -80 instead of
    // -160.
    EXPECT_THAT(circles(), ElementsAre("1 at -80", "2 at 80", "3 at 240"));
    EXPECT_EQ(strip.progressRt->Width(), 90);

    strip.Level(5);
    EXPECT_THAT(circles(), ElementsAre("4 at -160", "boss at 0", "6 at 160"));
    for (const float progress : {0.25f, 0.5f, 1.0f}) strip.progress(progress);
    // The strip has moved left by 160, and the circle of level 4 has been reused on the right as
    // 7. The list keeps its order, so it no longer runs from left to right, and the one now in the
    // centre is number 2, the enlarged one.
    EXPECT_THAT(circles(), ElementsAre("7 at 160", "boss at -160", "6 at 0"));
    EXPECT_EQ(strip.levelUnits[2]->node().LocalScale().x, strip.levelUnits[2]->maxScale);
}

}  // namespace
}  // namespace vf

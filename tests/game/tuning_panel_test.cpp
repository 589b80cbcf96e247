/*
 * Opens the main scene with debugging on, moves the tuning panel's controls and reads the outcome
 * off the live fighters, bullets and bots. Three equal levels give the panel's level buttons
 * somewhere to go. A level change brings fighters with untuned values, so the tests look them up
 * through the game again and apply the panel's settings once more.
 */
#include "game/debug/tuning_panel.h"

#include "combat/fighters/player.h"
#include "combat/projectiles/blast_bullet.h"
#include "combat/weapons/energy_beam_action.h"
#include "enemies/fighters/bot.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/label.h"
#include "game/levels/level.h"
#include "game/levels/level_scene_manager.h"
#include "game/main/ui_manager.h"
#include "support/main_scene.h"
#include "ui/settings/technical_slider.h"

namespace vf {
namespace {

const TestLevel kOnePunk{.enemies = {"punk"}, .overrides = ""};

class Tuning : public testing::Test {
protected:
    static Surroundings WithDebug() {
        Surroundings surroundings;
        surroundings.debug = true;
        return surroundings;
    }

    // Looked up afresh on each call, because a level change can put other fighters in place of the
    // ones a stored pointer would name.
    std::array<Character*, 2> Fighters() const {
        return {game.gamePlayer, game.gameLevel->node().GetInChildren<Bot>()};
    }

    // The order of these members matters: the scene is opened in the world, and the panel can be
    // found only once the scene exists.
    TestWorld world{WithDebug()};
    GameLogic& game = OpenMainScene(world, {kOnePunk, kOnePunk, kOnePunk});
    TuningPanel& panel = *world->FindFirst<TuningPanel>();
};

TEST(DebugTools, AreNotThereForAPlayer) {
    TestWorld world;
    OpenMainScene(world);
    world.Step();
    EXPECT_EQ(world->FindFirst<TuningPanel>(), nullptr);
}

TEST_F(Tuning, TheControlsReachTheFightersAndApplyRepeatsThemForNewOnes) {
    panel.sliderCharge->Value(80);
    panel.chargeCurveD->Value(1);
    panel.sliderSize->Value(1.5f);
    panel.sliderMaxEnergy->Value(150);
    panel.sliderDischargeBeam->Value(20);
    panel.explosionKofSl->slider->Value(0.5f);
    // Used before and after the level change. Values such as 1.5 and 0.5 are exact in binary, so
    // plain equality is enough.
    const auto expectTuned = [&] {
        for (const Character* fighter : Fighters()) {
            const auto& beam = dynamic_cast<const EnergyBeamAction&>(*fighter->weaponActionGroup1);
            EXPECT_EQ(fighter->GetChargeEnergySpeed(0), 80);
            EXPECT_EQ(fighter->node().LocalScale().y, 1.5f);
            EXPECT_EQ(fighter->MaxEnergy(), 150);
            EXPECT_EQ(beam.beamConsumeEnergy, 20);
            EXPECT_EQ(beam.explosionKof, 0.5f);
        }
    };
    expectTuned();

    panel.ClickNextLevel();
    world.Step();
    // Had the tuned energy survived the level change, the second check would pass even if
    // SetCharactersParameters did nothing.
    ASSERT_NE(game.gamePlayer->MaxEnergy(), 150);
    panel.SetCharactersParameters();
    expectTuned();
}

TEST_F(Tuning, TheOtherSlidersReachTheBallsAndTheBots) {
    panel.sliderSpeed->Value(30);
    panel.sliderForce->Value(2.5f);
    panel.sliderMindAI->Value(0.875f);
    EXPECT_EQ(game.blastBullets[0]->moveSpeedMax, 30);
    EXPECT_EQ(game.blastBullets[0]->forveImpactKof, 2.5f);
    EXPECT_EQ(panel.forceTextUI->text, "Force kof 2.5");
    EXPECT_EQ(game.gameLevel->node().GetInChildren<Bot>()->mindAI, 0.875f);
}

TEST_F(Tuning, SteppingBackFromTheFirstLevelGoesRoundToTheLastAndDropsAPendingEndScreen) {
    game.StartAction();
    game.Complete();
    panel.ClickPrevLevel();
    // Leaves an end screen still pending from Complete ample time to appear; the active main menu
    // then shows that it was dropped.
    world.Run(5);
    ASSERT_TRUE(LevelSceneManager::ins);
    EXPECT_EQ(game.Level(), LevelSceneManager::ins->countLevelGroup);
    EXPECT_TRUE(UIManager::ins->mainMenuGo->IsActive());
}

}  // namespace
}  // namespace vf

/*
 * Enters the training scene from the main menu, photographs the first visit, then goes through
 * every training level and its finish. States that would take long to earn are set by hand: the
 * hero is moved, knocked out and let through exits directly. ShowWayIn has to come first, because
 * it creates the TrainingGameLogic that the rest relies on.
 */
#include "combat/fighters/training_player.h"
#include "game/main/game_logic.h"
#include "game/scene/game_scene_changer.h"
#include "game/training/areas/interactive_area.h"
#include "game/training/guide/training_tutorial_manager.h"
#include "game/training/levels/training_level.h"
#include "game/training/levels/training_level_manager.h"
#include "game/training/training_game_logic.h"
#include "playtest/tour.h"

namespace vf::playtest {
namespace {

void RunAndShoot(HeadlessGame& game, float seconds, const std::string& name) {
    game.Run(seconds);
    game.Shot(name);
}

void ShowWayIn(Stop& stop) {
    HeadlessGame& game = stop.game;
    stop.campaign.SkipToLevel(2);
    game.Tap("SideButtons/Training");
    RunAndShoot(game, 0.3f, "training_locked");
    // The level is set to the one that unlocks training, and GenerationLevel then builds it, which
    // brings the popup.
    GameLogic::ins->Level(GameLogic::ins->trainingGameScene->UnlockLevel());
    GameLogic::ins->GenerationLevel();
    RunAndShoot(game, 1.5f, "training_popup");
    game.Tap("Later");
    RunAndShoot(game, 1, "training_unlocked");
    game.Tap("SideButtons/Training");
    // Waits for the player as well as the scene, since the code after this uses both without
    // checking.
    game.Await("the training scene", [] { return TrainingGameLogic::ins && TrainingGameLogic::ins->gamePlayer; });
}

void ShowFirstVisit(HeadlessGame& game, TrainingGameLogic& logic) {
    RunAndShoot(game, 3, "training_first_visit");
    game.Tap(game.world().ScreenSize() / 2.0f);
    logic.gamePlayer->SetPosition({0, 0, 1});
    RunAndShoot(game, 2, "training_fight");
    logic.gamePlayer->SetPosition(logic.gameLevel->characterUpgradeIA->node().Position());
    RunAndShoot(game, 2.5f, "training_upgrades");
    logic.gamePlayer->Dead();
    RunAndShoot(game, 1, "training_knocked_out");

    game.Run(4);
    game.Tap(game.world().ScreenSize() / 2.0f);
    logic.gamePlayer->SetPosition({0, 0, -9.5f});
    // Opens the exit and shows the button by hand, as no fight has been won here.
    logic.trainingTutorialManager->ActiveExit();
    logic.ActiveButtonNextLevel(true);
    RunAndShoot(game, 1.5f, "training_way_out");
    game.Run(4);
    game.Tap("NextLevel");
    RunAndShoot(game, 0.8f, "training_complete");
    game.Run(6);
}

}  // namespace

void TourTrainingScene(Stop& stop) {
    ShowWayIn(stop);
    TrainingGameLogic& logic = *TrainingGameLogic::ins;
    ShowFirstVisit(stop.game, logic);
    // `level` only numbers the pictures, from 1 up to and including the count; ClickNextLevel is
    // what moves the game on.
    for (int level = 1; level <= logic.levelManager->GetCountLevels(); ++level) {
        RunAndShoot(stop.game, 6, Concat("training_level_", level));
        // As when the last enemy is down.
        logic.gameLevel->finishIA->node().SetActive(true);
        // ScreenFaults also judges the world in pictures whose names start with "training_finish",
        // so this prefix and that of the far picture must stay.
        RunAndShoot(stop.game, 1, Concat("training_finish_", level));
        stop.game.Tap(stop.game.world().ScreenSize() / 2.0f);
        // Stands 7 units off along z: a finish at z -10 puts the hero at z -3.
        logic.gamePlayer->SetPosition(logic.gameLevel->finishIA->node().Position() + Vec3(0, 0, 7));
        RunAndShoot(stop.game, 2, Concat("training_finish_far_", level));
        logic.gameLevel->ResetData();
        logic.ClickNextLevel();
    }
}

}  // namespace vf::playtest

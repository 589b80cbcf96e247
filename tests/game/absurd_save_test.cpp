/*
 * Plays both scenes, overwrites the save's numbers with one absurd value, restarts from that save
 * and plays both scenes again. Nothing is compared: the test passes if the game gets through.
 */
#include <gtest/gtest.h>

#include "core/save/save_json.h"
#include "core/save/save_system.h"
#include "game/main/game_logic.h"
#include "game/training/training_game_logic.h"
#include "harness/training_course.h"

namespace vf {
namespace {

class AbsurdSave : public testing::TestWithParam<double> {};

TEST_P(AbsurdSave, StillPlaysInBothScenesWithEveryNumberSetToIt) {
    HeadlessGame game;
    Campaign campaign(game, 1);
    TrainingCourse course(game);
    campaign.SkipToLevel(5);
    course.Enter(campaign);
    course.PlayAttempt();
    course.Leave();

    SaveSystem::ins->SaveJson();
    SaveData save = SaveSystem::ins->save;
    const int whole = RoundToInt(GetParam());
    // The loops reach only entries that the save already holds, so the playing has to come first.
    for (SaveParameterData& entry : save.parameters) entry.value = GetParam();
    for (SaveShopParameterData& item : save.parametersShop) item.progress = item.viewAds = whole;
    save.countShowRateUs = save.levelId = save.currentTimeGame.day = whole;
    save.currentTimeGame.time = GetParam();
    game.RestartWith(SaveSystem::ins->FilePath(), SaveSystem::ins->encrypt(SaveToJson(save)));

    campaign.habits.buysUpgrades = false;
    campaign.PlayThrough(5);
    course.Enter(campaign);
    course.pilot.StartLevel();
    // The limit keeps a fight that cannot be decided from running forever; 200 idle moments of 0.2
    // s make 40 s.
    for (int moment = 0; moment < 200 && TrainingPilot::IsPlaying(); ++moment) {
        if (!course.pilot.FightOn()) course.pilot.Stand(0.2f);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, AbsurdSave, testing::Values(-1e300, -1, 0.5, 2e9, 1e300));

}  // namespace
}  // namespace vf

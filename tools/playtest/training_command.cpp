/*
 * Plays the training course as a player would, prints two lines for each attempt and saves
 * screenshots on the way. The main campaign leads into the course and takes over again after it,
 * and the hash returned is that of the world once the next fight is within reach.
 */
#include <cstdio>

#include "combat/fighters/training_player.h"
#include "core/wallet/currency.h"
#include "game/training/training_game_logic.h"
#include "game/training/training_ui_manager.h"
#include "harness/state_hash.h"
#include "harness/training_course.h"
#include "playtest/commands.h"
#include "playtest/shots.h"

namespace vf::playtest {
namespace {

constexpr double kSecondsBetweenShots = 5;

void Print(const TrainingCourse::Attempt& attempt) {
    const TrainingPlayer& hero = *TrainingGameLogic::ins->gamePlayer;
    const TrainingUIManager& screen = *TrainingUIManager::ins;
    // lowestHealth is a fraction, so 0.35 prints as 35%, while the critical chance below is
    // printed unscaled.
    std::printf("%-10s %-4s %5.1f s  rests %d  lowest health %3.0f%%",
                attempt.isTutorial ? "tutorial" : Concat("training ", attempt.level).c_str(),
                attempt.isWon ? "won" : "lost", attempt.seconds, attempt.rests, attempt.lowestHealth * 100);
    std::printf("  | damage %.0f  health %.0f  energy %.0f  critical %.0f%%  | shards %.0f  cash %.0f  gems %.0f\n",
                hero.Damage(), hero.MaxLive(), hero.MaxEnergy(), hero.CriticalChance(), screen.crystalShardsMS->Value(),
                screen.dolarMS->Value(), screen.crystalMS->Value());
    // Output to a pipe or file is buffered; flushing shows each attempt as soon as it is over.
    std::fflush(stdout);
}

std::string ShotLabel() {
    // The check comes first because there may be no TrainingGameLogic outside a training level;
    // the empty label means no shot.
    return TrainingPilot::IsPlaying() ? Concat("_training_", TrainingGameLogic::ins->Level()) : "";
}

}  // namespace

uint64_t RunTraining(const Options& options) {
    HeadlessGame game(options.game);
    Campaign campaign(game, options.game.seed);
    campaign.habits = options.habits;
    TrainingCourse course(game);
    course.pilot.takesBoosters = options.habits.watchesAdverts;
    // Set up before entering, so that the whole course is covered.
    TakeShotsAlongTheWay(game, kSecondsBetweenShots, ShotLabel);

    course.Enter(campaign);
    course.PlayThrough(options.levels, Print);
    course.Leave();
    campaign.ReachFight();
    return StateHash(game.world());
}

}  // namespace vf::playtest

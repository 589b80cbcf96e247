/*
 * Plays training levels by deciding, one turn at a time, what the pilot does next. PlayThrough
 * repeats PlayAttempt until the level number passes the last one wanted, and PlayAttempt calls
 * TakeTurn for as long as the level runs. The state it decides on is read afresh from the game's
 * singletons, so the training scene must be up, as Enter leaves it, before a level is played.
 */
#include "harness/training_course.h"

#include "combat/fighters/training_player.h"
#include "enemies/training/enemy_spawner.h"
#include "game/main/game_logic.h"
#include "game/scene/game_scene_changer.h"
#include "game/training/areas/buy_interactive_area_item.h"
#include "game/training/areas/choise_of_desire.h"
#include "game/training/areas/currency_exchanger.h"
#include "game/training/areas/interactive_area.h"
#include "game/training/guide/training_tutorial_manager.h"
#include "game/training/guide/tutorial_arrow_direction.h"
#include "game/training/levels/training_level.h"
#include "game/training/training_game_logic.h"

namespace vf {
namespace {

constexpr double kLongestLevel = 600;
constexpr double kLongestFetch = 30;
constexpr int kMostLossesInARow = 5;
/// The share of its health at which it runs for the recovery pad.
constexpr float kLowHealth = 0.35f;
/// Long enough for the coins to land and the machine to wake.
constexpr float kPayingSeconds = 2.5f;
constexpr float kGlanceSeconds = 0.3f;
/// The shrine is paid in all levels but these, which are for the exchanger.
constexpr int kLevelsPerExchange = 3;

TrainingGameLogic& Logic() { return *TrainingGameLogic::ins; }
TrainingLevel& CurrentLevel() { return *Logic().gameLevel; }

float Health() { return Logic().gamePlayer->Live() / Logic().gamePlayer->MaxLive(); }

}  // namespace

void TrainingCourse::Enter(Campaign& campaign) {
    campaign.ReachFight();
    // The last level to win is the one before the unlock: a button that unlocks at level 5 needs
    // the campaign played through level 4.
    campaign.PlayThrough(GameLogic::ins->trainingGameScene->UnlockLevel() - 1);
    game_.Tap("SideButtons/Training");
    game_.Await("the training scene", [] { return TrainingGameLogic::ins && Logic().gamePlayer; });
}

void TrainingCourse::Leave() {
    game_.Tap("Back");
    game_.Await("the main scene", [] { return GameLogic::ins && GameLogic::ins->gamePlayer; });
}

void TrainingCourse::PlayThrough(int lastLevel, const std::function<void(const Attempt&)>& report) {
    for (int losses = 0; Logic().Level() <= lastLevel;) {
        const Attempt attempt = PlayAttempt();
        if (report) report(attempt);
        losses = attempt.isWon ? 0 : losses + 1;
        // A win resets the count, so only an unbroken run of losses fails: the sixth in a row
        // makes it 6, which is above 5.
        if (losses > kMostLossesInARow) game_.Fail(Concat("no progress at training level ", attempt.level));
    }
    if (Logic().trainingTutorialManager->DoneTutorial() != TrainingTutorialManager::Step::Done) {
        game_.Fail("the training guide never came to its end");
    }
}

TrainingCourse::Attempt TrainingCourse::PlayAttempt() {
    pilot.StartLevel();
    // This reference turns null when the level is destroyed, which is how the wait at the end
    // knows that the level has gone. The level number is also read now, since a win moves it on.
    const Ref<TrainingLevel> level = &CurrentLevel();
    Attempt attempt{.level = Logic().Level(), .isTutorial = level->isTutorial};
    const double start = Time::RealNow();
    while (TrainingPilot::IsPlaying()) {
        if (Time::RealNow() > start + kLongestLevel) game_.Fail("the training level does not end");
        TakeTurn(attempt);
        attempt.lowestHealth = std::min(attempt.lowestHealth, Health());
    }
    attempt.seconds = Time::RealNow() - start;
    // Read before the wait below, so that it tells of the level just played and not of the next.
    attempt.isWon = Logic().isDoneTask;
    game_.Lift();
    game_.Await(
        "the next training level", [&] { return !level; }, 60);
    return attempt;
}

void TrainingCourse::TakeTurn(Attempt& attempt) {
    const bool isCleared = CurrentLevel().IsDeadAllEnemy();
    // The order of the branches is the order of priority. Rest comes first, but only while enemies
    // remain: 30 health of 100 is 0.3, below 0.35, so it rests. The next three calls return true
    // when they have acted, so at most one acts in a turn, and the money is spent only once no
    // guide target, live enemy or coin is left.
    if (!isCleared && (Logic().gamePlayer->Energy() <= 0 || Health() < kLowHealth)) {
        ++attempt.rests;
        Rest();
    } else if (FollowGuide() || pilot.FightOn() || pilot.FetchCoin()) {
        return;
    } else if (isCleared) {
        Invest();
        Shop();
        Finish();
    } else {
        pilot.Stand(kGlanceSeconds);
    }
}

bool TrainingCourse::FollowGuide() {
    const Node* place = Logic().trainingTutorialManager->arrowDirection->Target();
    // A target with an EnemySpawner is left to FightOn, which the caller tries next.
    if (!place || place->Get<EnemySpawner>()) return false;
    pilot.Visit(*place);
    // Does nothing unless the upgrade sheet is open, so it can follow a visit to whatever pad the
    // arrow shows.
    pilot.BuyUpgrades();
    // The guide goes on when the fighter steps off.
    pilot.WalkTo(CurrentLevel().spawnPlayerT->Position());
    return true;
}

void TrainingCourse::Rest() {
    pilot.Visit(CurrentLevel().characterRecoveryIA->node());
    // The pad acts once for each entry.
    pilot.WalkTo(CurrentLevel().spawnPlayerT->Position());
    Shop();
}

void TrainingCourse::Shop() {
    // Asked before the walk, so that no trip is made when nothing can be paid for.
    if (!TrainingPilot::CheapestUpgrade()) return;
    pilot.Visit(CurrentLevel().characterUpgradeIA->node());
    pilot.BuyUpgrades();
    pilot.WalkTo(CurrentLevel().spawnPlayerT->Position());
}

void TrainingCourse::Invest() {
    const auto* exchanger = CurrentLevel().node().GetInChildren<CurrencyExchanger>();
    // Levels 3, 6, 9 and so on pay the exchanger. The others, and those of the three that have no
    // exchanger, pay the shrine if there is one.
    if (exchanger && Logic().Level() % kLevelsPerExchange == 0) {
        PayAt(exchanger->interactiveArea->node());
        // Each call to FetchCoin moves for a moment, and the loop ends when no coin is left. The
        // deadline is set once for all the coins together.
        for (const double deadline = Time::RealNow() + kLongestFetch; pilot.FetchCoin();) {
            if (Time::RealNow() > deadline) game_.Fail("the exchanger's gems cannot be picked up");
        }
    } else if (const ChoiseOfDesire* shrine = CurrentLevel().choiceOfDesireBIAI) {
        PayAt(shrine->buyInteractive->interactiveArea->node());
    }
}

void TrainingCourse::PayAt(const Node& pad) {
    pilot.Visit(pad);
    pilot.Stand(kPayingSeconds);
}

void TrainingCourse::Finish() {
    pilot.Visit(CurrentLevel().finishIA->node());
    game_.Tap("NextLevel");
}

}  // namespace vf

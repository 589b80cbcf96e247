/*
 * Plays the campaign by tapping what the screen offers. ReachFight answers screens until the arena
 * is free, PlayAttempt lets the pilot fight from there and walks on to the next free arena, and
 * PlayThrough repeats this until the level has passed the one asked for. SkipToLevel instead
 * writes progress straight into the game and restarts it.
 */
#include "harness/campaign.h"

#include "combat/fighters/player.h"
#include "core/parameters/parameter.h"
#include "core/stats/idle_parameter_data.h"
#include "core/wallet/currency.h"
#include "game/levels/level.h"
#include "game/levels/level_group.h"
#include "game/levels/level_manager.h"
#include "game/main/game_logic.h"
#include "game/main/ui_manager.h"
#include "game/modes/special_level_manager.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/tutorial_manager.h"
#include "ui/upgrades/idle_parameter_data_upgrade_item.h"
#include "ui/upgrades/idle_parameter_data_upgrade_manager.h"

namespace vf {
namespace {

// In seconds of Time::RealNow.
constexpr double kLongestWayToFight = 120;
constexpr int kMostLossesInARow = 12;
/// Few players sit through a video after every win.
constexpr int kLevelsPerMultiplier = 3;
/// How long it looks at a screen before it answers.
constexpr float kReadingSeconds = 0.4f;

/// What the wins before this level pay without any video.
double IncomeBefore(int level) {
    // Levels count from 1: for level 4 this adds up the wins of levels 1, 2 and 3, and for level 1
    // it gives 0.
    const GameLogic& logic = *GameLogic::ins;
    double income = 0;
    for (int won = 1; won < level; ++won) {
        const bool isBoss = logic.levelManager->GetGroup(won)->isBoss.at(logic.levelManager->GetIdLevel(won));
        income += isBoss ? logic.incomeBoss : logic.incomeLevel;
    }
    return income;
}

/// Stores the levels that this much money buys, as far as the stats fall short of them.
void GrantUpgrades(double money) {
    // Spends greedily in list order, so an early row can leave nothing for the later ones. With
    // 100 to spend and prices of 30, 40 and 50, the first stat reaches level 3 and 30 is left for
    // the next row.
    for (const auto& row : GameLogic::ins->characterUpgradeParameterManager->createdItems) {
        IdleParameterData& stat = *row->upgradeParameter;
        int level = 1;
        while (level < stat.MaxLevel() && money >= row->priceParameter->GetValue(level)) {
            money -= row->priceParameter->GetValue(level++);
        }
        // The count above starts at level 1 whatever the stat already has, so the larger value is
        // kept and no stat is lowered.
        stat.Level(std::max(stat.Level(), level));
        stat.SetSave();
    }
}

}  // namespace

// False while there is no GameLogic, so it can be polled while the game is loading.
bool Campaign::IsReadyToFight() const {
    const GameLogic* logic = GameLogic::ins;
    return logic && (logic->isGame || !logic->isAction) && pilot.CanTouchArena();
}

// The order is the priority, since AnswerScreen taps the first button it finds: Collect and Claim
// must stand before Close, or a reward would be dismissed instead of taken. With adverts watched,
// Multiply is offered only on levels 3, 6, 9 and so on.
std::vector<std::string_view> Campaign::Answers() const {
    std::vector<std::string_view> answers = {"rate_us/Close", "Collect", "Claim"};
    if (habits.watchesAdverts) {
        answers.insert(answers.end(), {"Accept", "Unlock"});
        if (GameLogic::ins && GameLogic::ins->Level() % kLevelsPerMultiplier == 0) answers.emplace_back("Multiply");
    }
    answers.insert(answers.end(), {"Skip", "Later", "NoThanks", "TryAgain", "Defeat/Leave", "CloseSettings", "Close",
                                   "First", "Back"});
    // The developer panel's.
    answers.insert(answers.end(), {"dropdown_item", "CloseWindow"});
    return answers;
}

// Taps one button at most, as that tap may change the screen; with no known button in reach it
// does nothing.
void Campaign::AnswerScreen() {
    for (const std::string_view button : Answers()) {
        if (const Node* node = game_.FindTappable(button)) {
            game_.Tap(HeadlessGame::CentreOf(*node));
            return;
        }
    }
}

void Campaign::ReachFight() {
    const double deadline = Time::RealNow() + kLongestWayToFight;
    // A popup may open a moment after the menu has, so the way must be free twice running.
    for (int timesFree = 0; timesFree < 2; timesFree = IsReadyToFight() ? timesFree + 1 : 0) {
        // A fight already under way needs no second look. The readiness test comes first because
        // it also rules out a null GameLogic.
        if (IsReadyToFight() && GameLogic::ins->isGame) return;
        if (Time::RealNow() > deadline) game_.Fail("no way leads on from this screen");
        // Once the way has been found free nothing more is tapped, so the second look sees the
        // screen undisturbed.
        if (timesFree == 0) AnswerScreen();
        game_.Run(kReadingSeconds);
    }
}

void Campaign::BuyUpgrades() {
    for (const auto& row : GameLogic::ins->characterUpgradeParameterManager->createdItems) {
        const std::string button = row->node().Name() + "/Upgrade";
        // Asked again after each tap, because a purchase changes both the money and the level.
        while (row->IsBuy() && !row->IsMaxLevel() && game_.FindTappable(button)) {
            game_.Tap(button);
            game_.Run(kReadingSeconds);
        }
    }
}

Campaign::Attempt Campaign::PlayAttempt() {
    ReachFight();
    if (habits.buysUpgrades) BuyUpgrades();
    const GameLogic& logic = *GameLogic::ins;
    Attempt attempt{.level = logic.Level(),
                    .title = logic.LevelTitle(),
                    .isNumbered = !logic.gameLevel->isTutorial && !logic.megaFightManager->isActive};
    const double start = Time::RealNow();
    pilot.Fight();
    attempt.seconds = Time::RealNow() - start;
    // The outcome and the health are read before ReachFight moves on, as the screens that follow
    // may already prepare the next level.
    attempt.isWon = logic.isDoneTask;
    attempt.healthLeft = logic.gamePlayer->Live() / logic.gamePlayer->MaxLive();

    // Passing the result screens first lets the wallet include what was collected on them.
    // Progress is judged by the level number and not by the win.
    ReachFight();
    attempt.advances = logic.Level() > attempt.level;
    attempt.wallet = UIManager::ins->money->Value();
    return attempt;
}

void Campaign::PlayThrough(int lastLevel, const std::function<void(const Attempt&)>& report) {
    ReachFight();
    // Plays nothing if the level is already past lastLevel, so a second call with a higher level
    // carries on from where the first stopped.
    for (int fruitless = 0; GameLogic::ins->Level() <= lastLevel;) {
        const Attempt attempt = PlayAttempt();
        if (report) report(attempt);
        fruitless = attempt.advances ? 0 : fruitless + 1;
        // Twelve attempts in a row without progress are tolerated; the thirteenth fails.
        if (fruitless > kMostLossesInARow) game_.Fail(Concat("no progress at level ", attempt.level));
    }
}

void Campaign::SkipToLevel(int level) {
    // What follows reaches through GameLogic to its managers, so the scene has to be up first.
    game_.Await("the main scene", [] { return GameLogic::ins && GameLogic::ins->gamePlayer; });
    if (habits.buysUpgrades) GrantUpgrades(IncomeBefore(level));
    GameLogic::ins->Level(level);
    // Marks every tutorial before the restart, so that the restarted game finds the marks along
    // with the new level and upgrades.
    for (const Tutorial* tutorial : GameLogic::ins->tutorialManager->tutorials) tutorial->parameter->SetSave(1);
    game_.Restart();
    // Accepting an invitation to the special level would lead away from the level asked for.
    const bool watchesAdverts = std::exchange(habits.watchesAdverts, false);
    ReachFight();
    habits.watchesAdverts = watchesAdverts;
}

}  // namespace vf

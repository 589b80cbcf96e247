#include "harness/campaign.h"

#include "combat/fighters/player.h"
#include "core/wallet/currency.h"
#include "game/levels/level.h"
#include "game/main/game_logic.h"
#include "game/main/ui_manager.h"
#include "ui/upgrades/idle_parameter_data_upgrade_item.h"
#include "ui/upgrades/idle_parameter_data_upgrade_manager.h"

namespace vf {
namespace {

constexpr double kLongestWayToFight = 120;
constexpr int kMostLossesInARow = 12;
/// How long it looks at a screen before it answers.
constexpr float kReadingSeconds = 0.4f;

}  // namespace

bool Campaign::IsReadyToFight() const {
    const GameLogic* logic = GameLogic::ins;
    return logic && (logic->isGame || (!logic->isAction && pilot.CanTouchArena()));
}

std::vector<std::string_view> Campaign::Answers() const { return {"RateUs/Close", "Continue", "NoThanks", "TryAgain"}; }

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
        if (GameLogic::ins && GameLogic::ins->isGame) return;
        if (Time::RealNow() > deadline) game_.Fail("no way leads on from this screen");
        if (timesFree == 0) AnswerScreen();
        game_.Run(kReadingSeconds);
    }
}

void Campaign::BuyUpgrades() {
    for (const auto& row : GameLogic::ins->characterUpgradeParameterManager->createdItems) {
        const std::string button = row->node().Name() + "/Upgrade";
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
    Attempt attempt{.level = logic.Level(), .title = logic.LevelTitle()};
    const double start = Time::RealNow();
    pilot.Fight();
    attempt.seconds = Time::RealNow() - start;
    attempt.isWon = logic.isDoneTask;
    attempt.healthLeft = logic.gamePlayer->Live() / logic.gamePlayer->MaxLive();

    ReachFight();
    attempt.advances = logic.Level() > attempt.level;
    attempt.wallet = UIManager::ins->money->Value();
    return attempt;
}

void Campaign::PlayThrough(int lastLevel, const std::function<void(const Attempt&)>& report) {
    ReachFight();
    for (int fruitless = 0; GameLogic::ins->Level() <= lastLevel;) {
        const Attempt attempt = PlayAttempt();
        if (report) report(attempt);
        fruitless = attempt.advances ? 0 : fruitless + 1;
        if (fruitless > kMostLossesInARow) game_.Fail(Concat("no progress at level ", attempt.level));
    }
}

void Campaign::SkipToLevel(int level) {
    game_.Await("the main scene", [] { return GameLogic::ins && GameLogic::ins->gamePlayer; });
    GameLogic::ins->Level(level);
    game_.Restart();
    ReachFight();
}

}  // namespace vf

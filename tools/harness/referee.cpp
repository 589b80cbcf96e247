/*
 * Judges the state that each frame leaves behind and ends the run through HeadlessGame::Fail at
 * the first breach. Watch finds the scene in play and starts its records afresh when that changes.
 * CountWins must run before CheckProgress, so that a win is on record when the level number moves.
 * The two share mayAdvance_ and paymentsDue_, which money events count down.
 */
#include "harness/referee.h"

#include "combat/fighters/player.h"
#include "combat/health/mob_parameter.h"
#include "core/wallet/currency.h"
#include "enemies/enemy.h"
#include "engine/canvas/label.h"
#include "game/levels/level.h"
#include "game/main/game_logic.h"
#include "game/main/ui_manager.h"
#include "game/training/training_game_logic.h"
#include "game/welcome/welcome_back_panel.h"

namespace vf {
namespace {

constexpr uint64_t kFramesBetweenReadings = 60;
/// Metres that a hard knock may push a body into a wall for a moment.
constexpr float kWallGive = 1.5f;

/// None until a scene has built its first level.
SceneController* RunningScene() {
    if (GameLogic::ins && GameLogic::ins->gamePlayer) return GameLogic::ins;
    if (TrainingGameLogic::ins && TrainingGameLogic::ins->gamePlayer) return TrainingGameLogic::ins;
    return nullptr;
}

int CurrentLevel() { return GameLogic::ins ? GameLogic::ins->Level() : TrainingGameLogic::ins->Level(); }

// Goes word by word and drops a leading minus, so "-inf" is caught while "info" is not.
bool ShowsNoNumber(const Label& label) {
    return std::ranges::any_of(Split(label.text, ' '), [](std::string_view word) {
        if (word.starts_with('-')) word.remove_prefix(1);
        return word.starts_with("nan") || word == "inf" || word == "infT" || word.starts_with("2147483648");
    });
}

}  // namespace

void Referee::Watch() {
    SceneController* scene = RunningScene();
    if (!scene) return;
    if (scene != scene_.get()) EnterScene(*scene);
    CountWins();
    // The developer panel may jump between levels at any moment.
    if (!game_.world().GetSurroundings().debug) CheckProgress();
    if (GameLogic::ins && GameLogic::ins->isGame) CheckWalls();
    if (Time::Frame() % kFramesBetweenReadings == 0) CheckFigures();
}

void Referee::EnterScene(SceneController& scene) {
    scene_ = &scene;
    level_ = CurrentLevel();
    wasFighting_ = mayAdvance_ = false;
    paymentsDue_ = static_cast<int>(game_.world().SceneRoot().GetAllInChildren<WelcomeBackPanel>().size());
    // One win raises the count to 1, its payment brings it back to 0, and a second payment makes
    // it -1, which CheckProgress reports. The handler holds `this`, so the referee must outlive
    // its use.
    if (GameLogic::ins) UIManager::ins->money->OnEndAddValueEvent.Add([this] { --paymentsDue_; });
}

void Referee::CountWins() {
    // True only in the frame where isGame turns from true to false.
    const bool hasEnded = std::exchange(wasFighting_, scene_->isGame) && !scene_->isGame;
    if (!hasEnded || !scene_->isDoneTask) return;
    mayAdvance_ = true;
    if (GameLogic::ins) ++paymentsDue_;
}

void Referee::CheckProgress() {
    if (paymentsDue_ < 0) game_.Fail(Concat("a reward was paid twice at level ", level_));
    const int before = std::exchange(level_, CurrentLevel());
    if (level_ == before) return;
    // A win is used up by one step of exactly one level: 4 to 5 passes, 4 to 6 fails.
    if (!std::exchange(mayAdvance_, false) || level_ - before != 1) {
        game_.Fail(Concat("the game went from level ", before, " to ", level_, " without the wins for it"));
    }
    if (paymentsDue_ > 0) game_.Fail(Concat("level ", before, " was left with a reward unpaid"));
}

void Referee::CheckWalls() const {
    const Level& level = *GameLogic::ins->gameLevel;
    const Vec2 half = Vec2(level.levelSize) / 2.0f;
    const auto check = [&](const MobParameter& body) {
        const Vec3 place = body.camTargetT->Position();
        // Measures from the arena's centre, half a height above midleDown; inside, both parts are
        // negative. With a size of 20 by 10, a body 12 to the side at mid height gives 2 and -5,
        // and 2 is more than kWallGive.
        const Vec2 beyond = glm::abs(Vec2(place - level.midleDown) - Vec2{0, half.y}) - half;
        if (!body.isLive() || std::max(beyond.x, beyond.y) <= kWallGive) return;
        game_.Fail(Concat(body.node().Name(), " at ", place, " is beyond the walls of ", level.node().Name()));
    };
    check(*GameLogic::ins->gamePlayer->mobParameter);
    for (const IEnemy* enemy : level.enemies) {
        if (enemy) check(*enemy->GetMobParameter());
    }
}

void Referee::CheckFigures() const {
    for (const Label* label : game_.world().SceneRoot().GetAllInChildren<Label>()) {
        if (ShowsNoNumber(*label)) game_.Fail(Concat(label->node().Path(), " shows \"", label->text, '"'));
    }
}

}  // namespace vf

// TrainingGameLogic from the player's first touch to the next level.

#include "combat/fighters/training_player.h"
#include "combat/health/mob_parameter.h"
#include "core/input/joy_input.h"
#include "core/sky/sky_manager.h"
#include "core/sound/button_feedback.h"
#include "core/sound/sound_ui_pattern.h"
#include "core/wallet/currency.h"
#include "engine/base/format.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "engine/system/haptics.h"
#include "game/levels/level_scene_manager.h"
#include "game/training/levels/training_level.h"
#include "game/training/levels/training_level_manager.h"
#include "game/training/pickups/currency_3d_unit.h"
#include "game/training/training_game_logic.h"
#include "game/training/training_ui_manager.h"
#include "game/tutorials/tutorial_manager.h"
#include "services/analytics/quill_sdk.h"
#include "ui/screens/transition_ui.h"

namespace vf {
namespace {

constexpr float kTransitionDelay = 0.25f;  ///< Game seconds from the end of a level.

}  // namespace

// Does nothing while a fight runs, so a repeated call neither switches the screen again nor
// reports a second start.
void TrainingGameLogic::StartLevel() {
    if (isGame) return;
    isGame = true;
    TrainingUIManager::ins->Game();
    ShowGameCamera(GetPlayerTransform());
    Track("training_start_");
}

// Keeps the arena as it is and replaces only the fighter; no start event is sent. The fighter is
// made before the camera call, which needs the new node.
void TrainingGameLogic::Continue() {
    if (isGame) return;
    TrainingUIManager::ins->Game();
    isGame = true;
    CreatePlayer();
    ShowGameCamera(GetPlayerTransform());
}

void TrainingGameLogic::ClickButtonNextLevel() {
    ActiveButtonNextLevel(false);
    ClickFeedback();
    // A level that has ended keeps its result, even if the finish shows its button again.
    if (!isGame) return;
    // Set before EndLevel, which reads it to finish a tutorial and to choose the event.
    isDoneTask = true;
    EndLevel();
}

void TrainingGameLogic::EndLevel() {
    if (!isGame) return;
    // Cleared first, so that a second call, such as a death just after the finish, returns at once
    // and cannot end the level twice.
    isGame = false;
    ActiveButtonNextLevel(false);
    gamePlayer->DeactiveActions(MobAction::TypeAction::None);
    gamePlayer->joyInput->node().SetActive(false);
    tutorialManager->DeactiveTimerHintControl();
    // Has to happen before the next GenerationLevel, or the same tutorial would be found due and
    // played again.
    if (isDoneTask && gameLevel->isTutorial && tutorialManager->IsActiveTutorial()) tutorialManager->Done();
    EndGameAction();
    // The level number is raised later, in NextGameEvent, so the event carries the number of the
    // level just played.
    Track(isDoneTask ? "training_complete_" : "training_fail_");
}

void TrainingGameLogic::EndGameAction() { TrainingUIManager::ins->transition->PlayIn(kTransitionDelay); }

void TrainingGameLogic::NextGameEvent() {
    if (isGame) return;
    if (isDoneTask) {
        // A won tutorial does not use up a number. Setting the same level again still matters,
        // because it puts the number back in the header in place of "Tutorial".
        Level(gameLevel->isTutorial ? Level() : Level() + 1);
        // Must come before GenerationLevel, which destroys this arena. After a loss both steps are
        // skipped and the same number is built again.
        gameLevel->ResetData();
    }
    GenerationLevel();
    tutorialManager->ActiveTimerHintControl();
    TrainingUIManager::ins->transition->PlayOut();
}

void TrainingGameLogic::Track(std::string_view event) const {
    // Pads the level to four digits: level 7 gives "training_start_0007", while 12345 keeps all
    // five.
    Quillo::QuillSDK::TrackCustomEvent(Concat(event, Format("{0:D4}", Level())),
                                       Quillo::AnalyticsProvider::EventService);
}

void TrainingGameLogic::CreateCoinPack(Vec3 position) { StartRoutine(ScatterCoins(position + coinOffset)); }

// The number of coins is drawn once, and each is worth 1, so a draw of 8 drops 8 shards in all.
Routine TrainingGameLogic::ScatterCoins(Vec3 middle) {
    const int count = countCoinRange.RandomValue();
    SoundUIPattern::Play(TrainingUIManager::ins->crystalShardsMS->moneyInAc);
    for (int coin = 0; coin < count; ++coin) {
        // Only the direction of the draw counts: x 3 and z 4 become 0.6 and 0.8, one metre from
        // the middle.
        const Vec3 aside = Normalized(Vec3{coinOffestPosition.RandomValue(), 0, coinOffestPosition.RandomValue()});
        const Currency3DUnit& shard = DropShards(currency3DUnit, middle + aside, 1);
        const Vec3 lean{directionCoinAngleRange.RandomValue(), directionCoinAngleRange.RandomValue(),
                        directionCoinAngleRange.RandomValue()};
        // Turns the upright direction by the drawn angles; three zeros throw the coin straight up.
        shard.rb->AddForce(Euler(lean) * kUp * forceCoinRange.RandomValue());
        co_await Seconds{timeDelayCreateCoin};
    }
}

// Needs a fighter, whose camTargetT becomes the coin's target. It is looked up for each coin, so
// coins dropped after a change of fighter go to the new one. The pickup belongs to the pool, so
// callers should not keep the reference.
Currency3DUnit& TrainingGameLogic::DropShards(const Ref<Currency3DUnit>& original, Vec3 position, int amount) const {
    Currency3DUnit& pickup = *Pool::Spawn(original, OtherParent());
    pickup.Initialize(position, amount, TrainingUIManager::ins->crystalShardsMS, nullptr,
                      gamePlayer->mobParameter->camTargetT, 0, {});
    return pickup;
}

void TrainingGameLogic::ClickNextLevel() { JumpToLevel(Level() + 1); }

// Steps back by one and wraps at the start: from 5 to 4, and from 1 to the last level.
void TrainingGameLogic::ClickPrevLevel() {
    const int last = LevelSceneManager::ins ? LevelSceneManager::ins->countLevelGroup : levelManager->GetCountLevels();
    JumpToLevel(Level() > 1 ? Level() - 1 : last);
}

// Changes the saved number and rebuilds at once, whether or not a fight runs. A tutorial that is
// due still takes the place of the chosen level.
void TrainingGameLogic::JumpToLevel(int level) {
    Haptics::Play(HapticPreset::Light);
    Level(level);
    GenerationLevel();
    tutorialManager->ActiveTimerHintControl();
}

void TrainingGameLogic::ClickRandomSky() { skyManager->SetSetting(gameLevel->GetTypeSky()); }

}  // namespace vf

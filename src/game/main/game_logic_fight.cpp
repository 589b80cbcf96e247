// GameLogic from the player's first touch, through the end of the fight, to the next level.

#include <limits>

#include "combat/fighters/player.h"
#include "combat/health/mob_parameter.h"
#include "core/input/joy_input.h"
#include "core/save/save_system.h"
#include "core/sound/button_feedback.h"
#include "core/studio/rate_us_manager.h"
#include "core/time/time_manager.h"
#include "game/levels/level.h"
#include "game/main/game_logic.h"
#include "game/main/ui_manager.h"
#include "game/modes/special_level_manager.h"
#include "game/modes/super_mode_manager.h"
#include "game/tutorials/tutorial_manager.h"
#include "services/adverts/ads_afk.h"
#include "services/analytics/quill_sdk.h"
#include "services/remote/remote_config_values.h"
#include "ui/rewards/add_currency_unit_ui.h"
#include "ui/screens/end_level_header.h"
#include "ui/screens/transition_ui.h"

namespace vf {
namespace {

using Quillo::LevelResult;
using Quillo::LevelStatus;
using Quillo::QuillSDK;

constexpr float kEndPoseSeconds = 0.1f;
constexpr float kEndTimeScale = 0.1f;
constexpr float kEndFollowSpeed = 10;
constexpr float kEndScreenDelay = 2;  ///< Game seconds, so the slow motion adds to it.
constexpr int kMostRatingRequests = 3;
constexpr int kLevelDigits = 4;

}  // namespace

// isGame lets only the first call through until the fight ends. It is set before the enemies
// start, because Complete and EndLevel ignore any call made while it is false.
void GameLogic::StartLevel() {
    if (isGame) return;
    isGame = true;
    UIManager::ins->Game();
    gameLevel->StartActionEnemy();
    FrameFight();
    TrackLevelStart();
    if (AdsAFK* idleAdverts = IdleAdverts()) idleAdverts->DeactiveTimer();
}

// Resumes a lost fight on the same level: only the fighter is built anew. No second level start is
// tracked; isContinue goes out with the end event instead.
void GameLogic::Continue() {
    if (isGame) return;
    UIManager::ins->Game();
    // Has to be true before the check at the end, since Complete does nothing outside a running
    // fight.
    isGame = isContinue = true;
    CreatePlayer();
    FrameFight();
    if (AdsAFK* idleAdverts = IdleAdverts()) idleAdverts->DeactiveTimer();
    // A ball still in flight may have killed the last enemy after the player fell, and no death is left to say so.
    if (gameLevel->IsDeadAllEnemy()) Complete();
}

void GameLogic::FrameFight() const {
    cameraManager->IsDynamicMove(true);
    ShowGameCamera(PlayerCameraTarget());
}

void GameLogic::Complete() {
    if (!isGame) return;
    // Set before EndLevel, which reads it to tell a win from a loss.
    isDoneTask = true;
    EndLevel();
}

// Kills the fighter and leaves the rest of the defeat to that death, so there must be a fighter.
void GameLogic::Failed() { gamePlayer->Dead(); }

void GameLogic::EndLevel() {
    if (!isGame) return;
    // Cleared first, so that the first result stands: a death or a Complete that arrives during
    // the steps below finds no running fight.
    isGame = false;
    ShowResult();
    if (gamePlayer->joyInput) gamePlayer->joyInput->node().SetActive(false);
    tutorialManager->DeactiveTimerHintControl();
    superModeManager->IsActiveButton(false);
    if (AdsAFK* idleAdverts = IdleAdverts()) idleAdverts->ActiveTimer();

    Haptics::Play(isDoneTask ? HapticPreset::Medium : HapticPreset::Failure);
    const MobParameter* loser = isDoneTask ? gameLevel->lastDeadEnemy.get() : nullptr;
    // After a win the camera follows the enemy that died last. After a loss, or a win with no dead
    // enemy on record, it stays with the player.
    LingerOn(loser ? loser->camTargetT.get() : PlayerCameraTarget());
    const bool offersRetry = !isDoneTask && superModeManager->IsTAS();
    // These names are the ones listed in VF_OPERATIONS, so a renamed method has to be changed in
    // both places.
    CallAfter(offersRetry ? "EndGamePopUpTAS" : "EndGameAction", kEndScreenDelay);
    TrackLevelEnd();
    // Last, since a win moves the special level's counter on, and its reward and its number with it.
    RecordResult();
}

int GameLogic::LevelReward() const {
    if (megaFightManager->isActive) return megaFightManager->GetReward();
    return gameLevel->IsBoss() ? incomeBoss : incomeLevel;
}

void GameLogic::ShowResult() const {
    UIManager::ins->currencyMoneyUI->SetAddValue(LevelReward());
    UIManager::ins->endLevelPanel->ActivePanel(LevelTitle(), isDoneTask);
}

void GameLogic::RecordResult() const {
    if (megaFightManager->isActive) megaFightManager->EndLevel(isDoneTask);
    // The tutorial is finished only by winning a tutorial level. Without the isTutorial test, a
    // win in the special level, which ChooseLevel puts first, would also finish a tutorial that is
    // still waiting.
    if (isDoneTask && gameLevel->isTutorial && tutorialManager->IsActiveTutorial()) tutorialManager->Done();
}

void GameLogic::LingerOn(Node* target) const {
    TimeManager::ins->SetSlowMo(kEndTimeScale);
    cameraManager->SetPosition(TypeCameraPose::End, kEndPoseSeconds);
    cameraManager->followPositionOffset = {};
    cameraManager->ActiveFollow(target, kEndFollowSpeed);
    cameraManager->isPhysicTime = true;
    cameraManager->DeactiveShake();
}

void GameLogic::EndGameAction() {
    if (isDoneTask) {
        // The completed screen is handed over as the callback, so it appears after the rating
        // popup, or at once if none is shown. A loss never asks for a rating.
        ShowRateUs([] {
            Haptics::Play(HapticPreset::Medium);
            UIManager::ins->EndLevelCompleted();
        });
    } else {
        Haptics::Play(HapticPreset::Medium);
        UIManager::ins->EndLevelFailed();
    }
}

void GameLogic::EndGamePopUpTAS() { superModeManager->ActiveTAS(); }

void GameLogic::ShowRateUs(std::function<void()> callback) {
    // A missing template is treated like a request that is not due: the callback runs at once, so
    // the end screen still comes.
    const Node* popup = IsRatingDue() ? GetResource(rateUsPath) : nullptr;
    if (!popup) {
        if (callback) callback();
        return;
    }
    ClickFeedback();
    ++SaveSystem::ins->save.countShowRateUs;
    currentRateUs = Instantiate(popup, UIManager::ins->OtherParent())->Get<Vantor::RateUsManager>();
    currentRateUs->Active(std::move(callback));
    // Restarts the interval: the next request by distance is measured from this level.
    prevShowRateUs = Level();
}

bool GameLogic::IsRatingDue() const {
    const SaveData& save = SaveSystem::ins->save;
    if (save.isRateUs || save.countShowRateUs >= kMostRatingRequests) return false;
    // The level is still the one just won, since NextGameEvent raises it later. With an interval
    // of 5 and the last request at level 3, the next falls due at level 8. The absolute value
    // makes a jump back to a lower level count as well.
    const auto& remote = Quillo::RemoteConfigValues::Get();
    return Level() == remote.RateUs_screen_pop_after_level_X ||
           std::abs(Level() - prevShowRateUs) >= remote.RateUs_screen_pop_every_Y_levels;
}

void GameLogic::NextGameEvent() {
    // A fight that began while the curtain was falling goes on, and must not stay hidden.
    if (isGame) return UIManager::ins->transition->PlayOut();
    // Must come before LeaveFinishedSpecialLevel: LevelAfterWin asks whether the special level is
    // active, and once that is switched off its win would raise the numbered level too. After a
    // loss the number stays, so the same level is built again.
    if (isDoneTask) Level(LevelAfterWin());
    LeaveFinishedSpecialLevel();
    GenerationLevel();
    tutorialManager->ActiveTimerHintControl();
    UIManager::ins->transition->PlayOut();
}

int GameLogic::LevelAfterWin() const {
    // A win at level 7 leads to 8, but a win in a tutorial or the special level leaves 7 as it is.
    // At the largest int, adding 1 would overflow.
    const bool staysOnNumber = IsSideLevel() || Level() == std::numeric_limits<int>::max();
    return staysOnNumber ? Level() : Level() + 1;
}

void GameLogic::LeaveFinishedSpecialLevel() const {
    if (megaFightManager->isEnd && !superModeManager->IsActiveTAS) megaFightManager->Deactive();
}

void GameLogic::TrackSpecialLevel(std::string_view eventPrefix) const {
    QuillSDK::TrackCustomEvent(Concat(eventPrefix, FormatPadded(megaFightManager->Level(), kLevelDigits)),
                               Quillo::AnalyticsProvider::EventService);
}

void GameLogic::TrackLevelStart() const {
    // The special level is reported under its own counter and sends no numbered-level events, here
    // or at the end.
    if (megaFightManager->isActive) return TrackSpecialLevel("mega_fight_start_");
    QuillSDK::TrackLevelEvents(LevelStatus::start, Level());
    QuillSDK::SendLevelDataStartEvent(FormatPadded(Level(), kLevelDigits));
}

void GameLogic::TrackLevelEnd() const {
    if (megaFightManager->isActive) return TrackSpecialLevel(isDoneTask ? "mega_fight_complete_" : "mega_fight_fail_");
    const LevelStatus status = isDoneTask ? LevelStatus::complete : LevelStatus::fail;
    QuillSDK::TrackLevelEvents(status, Level());
    QuillSDK::SendLevelDataCompleteEvent(status, FormatPadded(Level(), kLevelDigits),
                                         isDoneTask ? LevelResult::win : LevelResult::fail, isContinue);
}

}  // namespace vf

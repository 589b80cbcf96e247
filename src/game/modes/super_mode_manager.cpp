/*
 * Runs a timed boost of the player that has levels, with level 0 meaning off. A rewarded video
 * raises it by one level through ClickButtonActiveAction and Active, while the popup opened by
 * ActiveTAS leads, once accepted, through a transition to a set level. Both ways end in
 * EnterLevel, which boosts the player's power stat and starts the timer if none runs. The timer
 * counts currentTime down and calls Deactive, which undoes it all. RefreshInfo redraws the button
 * from currentLevel and currentTime, so it has to follow a change to either.
 */
#include "game/modes/super_mode_manager.h"

#include "combat/fighters/player.h"
#include "core/sound/button_feedback.h"
#include "core/stats/array_idle_parameter_data.h"
#include "core/text/convert_format.h"
#include "core/text/line_breaks.h"
#include "core/time/time_manager.h"
#include "engine/base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "game/main/game_logic.h"
#include "game/main/ui_manager.h"
#include "game/modes/super_mode_parameter.h"
#include "services/adverts/rewarded_offer.h"
#include "services/remote/remote_config_manager.h"
#include "services/remote/remote_config_values.h"
#include "ui/floating/float_text.h"
#include "ui/hud/character_parameter_ui.h"
#include "ui/popups/pop_up_panel.h"
#include "ui/screens/transition_ui.h"

namespace vf {
namespace {

constexpr float kRetryTransitionDelay = 0.25f;
/// Centres the price tag's text once the advert mark beside it has gone.
constexpr float kPriceShiftAtMaximum = -20;

template <class T>
const T& EntryFor(const std::vector<T>& perLevel, int level) {
    // Levels past the end use the last entry: with 3 entries, level 5 gives index 2. The list must
    // not be empty, which callers check first.
    return perLevel[std::clamp(level, 0, static_cast<int>(perLevel.size()) - 1)];
}

void ReplaceTable(ArrayIdleParameterData& stat, const std::vector<int>& table) {
    stat.values.assign(table.begin(), table.end());
    // IsMaxLevel reads maxLevel, so a table of 3 entries also moves the highest level to 3.
    stat.maxLevel = static_cast<int>(table.size());
}

/// None unless the player's fighter exists and has a power stat.
Player* BoostablePlayer() {
    Player* player = GameLogic::ins->gamePlayer;
    return player && player->powerPD ? player : nullptr;
}

}  // namespace

VF_DESCRIBE(SuperModeManager) {
    VF_FIELDS(timePD, powerPD, activeSuperModeEventName, OnActiveHandler, OnDeactiveHandler);
    VF_FIELDS(buttonGo, iconIm, icons, bgIm, detIm, det2Im, buttonColors, nameTextUI, nameText, priceRt, priceTextUI,
              priceIconGo, priceIconIm, priceTextStart, priceTextMiddle, priceTextMax, timeTextUI, timeText, defaultCol,
              superModeCol, floatTextOrigin);
    VF_FIELDS(headerTASText, infoTASText, buttonTASText, buttonTASText2, iconTAS, eventNameTAS, levelTAS,
              timeActivePopUpTAS);
    VF_OPERATIONS(Initialize, InitializeMob, RefreshInfo, RefreshTimerInfo, ClickButtonActive, ClickButtonActiveAction,
                  Deactive, ActiveTAS, ActiveTASAction, DeactiveTASAction, ActivateTAS);
    // Active is overloaded, so each version is registered by its parameter type.
    type.Operation<void>("Active", &Self::Active);
    type.Operation<int>("Active", &Self::Active);
}

bool SuperModeManager::IsMaxLevel() const { return currentLevel >= powerPD->maxLevel; }

double SuperModeManager::Time() const { return timePD ? timePD->GetValue(currentLevel) : 1; }

double SuperModeManager::Power() const { return powerPD ? powerPD->GetValue(currentLevel) : 1; }

// Adding and removing the booster must use the same id, so both get it from here.
std::string SuperModeManager::GetPowerBoosterId() const { return powerPD->id + "_b"; }

void SuperModeManager::Initialize() {
    Log("Super Mode Initialize");
    const std::string& remoteTables = Quillo::RemoteConfigValues::Get().super_Mode;
    if (remoteTables.empty()) {
        // Until the remote values arrive the stats keep their own tables; this method then runs
        // again to replace them.
        Quillo::RemoteConfigManager::OnRemoteConfigValuesReceived().Add(this, &SuperModeManager::Initialize);
    } else {
        ApplyRemoteTables(remoteTables);
    }
    timePD->GetSave();
    powerPD->GetSave();
    RefreshInfo();
}

void SuperModeManager::ApplyRemoteTables(const std::string& json) {
    // Text that cannot be parsed leaves both tables as they were, but the level and time are still
    // reset.
    if (const auto tables = SuperModeParameter::Parse(json)) {
        ReplaceTable(*timePD, tables->time);
        ReplaceTable(*powerPD, tables->power);
    }
    currentLevel = 0;
    // A timer that is already running sees this on its next frame and ends through Deactive.
    currentTime = 0;
}

void SuperModeManager::InitializeMob() {
    if (Player* player = BoostablePlayer()) {
        // Also called by EnterLevel and Deactive, each time after the booster and currentLevel
        // have changed, so that the player is brought up to date with both.
        player->UpdatePowerAction();
        player->ActiveSuperModeState(currentLevel);
    }
}

void SuperModeManager::RefreshInfo() {
    if (!icons.empty()) iconIm->sprite = EntryFor(icons, currentLevel);
    nameTextUI->text = Format(nameText, LevelOnOffer());
    RefreshColors();
    RefreshPriceTag();
    RefreshTimerInfo();
}

std::string SuperModeManager::LevelOnOffer() const {
    // The first offer carries no number. With a maximum of 3, level 1 offers "2", level 2 offers
    // "3", and level 3 keeps showing "3".
    if (currentLevel <= 0) return "";
    return ToText(IsMaxLevel() ? currentLevel : currentLevel + 1);
}

void SuperModeManager::RefreshColors() const {
    // Comes before the check below, as the player's icon changes colour even when the button has
    // no colours of its own.
    UIManager::ins->playerParameterUI->SetColorIconBg(IsActive() ? superModeCol : defaultCol);
    if (buttonColors.empty()) return;
    const ButtonColor& colors = EntryFor(buttonColors, currentLevel);
    if (bgIm) bgIm->color = colors.bg;
    if (detIm) detIm->color = colors.det;
    if (det2Im) det2Im->color = colors.det2;
}

void SuperModeManager::RefreshPriceTag() const {
    // Only x is moved; y is read back so that the tag keeps its height in the layout.
    priceRt->AnchoredPosition({IsMaxLevel() ? kPriceShiftAtMaximum : 0, priceRt->AnchoredPosition().y});
    priceIconGo->SetActive(!IsMaxLevel());
    priceIconIm->sprite = UIManager::ins->adsIcon;
    if (IsMaxLevel()) {
        priceTextUI->text = priceTextMax;
    } else {
        // Level 0 shows the starting text, and each level from 1 up to just below the maximum
        // shows the middle one.
        priceTextUI->text = currentLevel < 1 ? priceTextStart : priceTextMiddle;
    }
}

void SuperModeManager::RefreshTimerInfo() {
    // Shows the time left while the boost runs, otherwise the length of a level in whole minutes,
    // so 300 seconds read as 5.
    timeTextUI->text = currentTime > 0 ? ConvertFormat::ToTime(static_cast<float>(currentTime))
                                       : Format(timeText, ConvertFormat::Truncate(Time() / 60));
}

void SuperModeManager::ClickButtonActive() {
    // At the highest level there is nothing left to win, so a click explains this instead of
    // offering a video.
    if (IsMaxLevel()) {
        ClickFeedback();
        FloatText::Show(floatTextOrigin, priceTextUI->node().Position(), priceTextMax);
        return;
    }
    OfferRewardedVideo(*this, {.placement = activeSuperModeEventName,
                               .onResult = [this](bool isRewarded) { ClickButtonActiveAction(isRewarded); },
                               .onAccepted = [this] { IsActiveButton(false); }});
}

void SuperModeManager::ClickButtonActiveAction(bool isRewarded) {
    Player* player = GameLogic::ins->gamePlayer;
    // The level does not rise here but in the callback, which the player is given to call.
    if (isRewarded && player) player->ActiveSuperMode([this] { Active(); });
    // Runs whatever the result was; otherwise the button hidden in onAccepted would stay away
    // after a video without a reward.
    IsActiveButton(true);
}

void SuperModeManager::Active() {
    if (IsMaxLevel()) return;
    Log("Super Mode Active");
    // Raised before Time is read, so the time added is that of the new level. It is added to what
    // is left: 40 seconds remaining and a level of 60 make 100.
    ++currentLevel;
    currentTime += Time();
    EnterLevel();
}

void SuperModeManager::Active(int level) {
    if (IsMaxLevel()) return;
    Log("Super Mode Active Level");
    currentLevel = level;
    // Replaces the time left instead of adding to it, giving the new level's time once for each
    // level: level 3 at 60 seconds starts with 180.
    currentTime = Time() * level;
    EnterLevel();
}

void SuperModeManager::EnterLevel() {
    if (Player* player = BoostablePlayer()) {
        // Remembers which stat was boosted, so that RemoveBoost reaches that one even if the game
        // has another player by then.
        boostedStat_ = player->powerPD;
        boostedStat_->AddBooster({GetPowerBoosterId(), static_cast<float>(Power()), false});
    }
    InitializeMob();
    // A timer that is already running reads currentTime each frame and so picks up the added time;
    // a second one would count it down twice as fast.
    if (!IsActive()) timer_ = StartRoutine(Timer());
    RefreshInfo();
    OnActiveHandler.Invoke();
}

Routine SuperModeManager::Timer() {
    isActiveTimer_ = true;
    while (currentTime > 0) {
        co_await NextFrame{};
        currentTime -= TimeManager::GetDeltaTime();
        RefreshTimerInfo();
    }
    // Reached when the time runs out, including when something else has set currentTime to 0.
    Deactive();
}

void SuperModeManager::Deactive() {
    Log("Super Mode Deactive");
    // The level, time and timer mark are cleared first, because InitializeMob and RefreshInfo
    // below read the state and would otherwise still show the boost.
    currentLevel = 0;
    currentTime = 0;
    isActiveTimer_ = false;
    timer_.Stop();
    if (Player* player = BoostablePlayer()) player->DeactiveSuperMode();
    RemoveBoost();
    InitializeMob();
    RefreshInfo();
    // Comes last, so listeners find the boost already gone and the button redrawn.
    OnDeactiveHandler.Invoke();
}

void SuperModeManager::RemoveBoost() {
    // The pointer is emptied as it is read, so a second call, or one with no boost in place, does
    // nothing.
    if (IdleParameterData* stat = std::exchange(boostedStat_, nullptr)) stat->RemoveBooster(GetPowerBoosterId());
}

void SuperModeManager::ActiveTAS() {
    ClickFeedback();
    UIManager::ins->popUpPanel->Active(
        headerTASText, WithLineBreaks(infoTASText), iconTAS, buttonTASText, buttonTASText2, eventNameTAS,
        [this](bool isAccepted) { ActiveTASAction(isAccepted); }, [this] { DeactiveTASAction(); }, timeActivePopUpTAS);
}

void SuperModeManager::ActiveTASAction(bool isAccepted) {
    // Stored before the popup is closed, because DeactiveTASAction reads it to choose between
    // ending the game and going on.
    IsActiveTAS = isAccepted;
    UIManager::ins->popUpPanel->Deactive();
}

void SuperModeManager::DeactiveTASAction() {
    if (!IsActiveTAS) return GameLogic::ins->EndGameAction();
    // The end action is set before the transition starts, so that it is in place when the
    // transition finishes.
    UIManager::ins->transition->SetEndAction([this] { ActivateTAS(); });
    UIManager::ins->transition->PlayIn(kRetryTransitionDelay);
}

void SuperModeManager::ActivateTAS() {
    Player* player = GameLogic::ins->gamePlayer;
    // The mark is cleared even when there is no player, so one acceptance starts the boost at most
    // once.
    if (!std::exchange(IsActiveTAS, false) || !player) return;
    player->ActiveSuperMode([this] {
        // The boost is in place before play starts again. StartAction follows even if Active
        // returned early at the highest level, so play does not hang there.
        Active(levelTAS);
        GameLogic::ins->StartAction();
    });
}

}  // namespace vf

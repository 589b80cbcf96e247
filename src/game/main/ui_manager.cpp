/*
 * Switches the interface between menu, fight and end screens. All three go through Show, which
 * sets what depends on the screen alone, while the public methods add their own button positions,
 * texts and events. A failed level starts with the revive offer: a rewarded video resumes the
 * fight through GameLogic, and anything less brings up the way to try again.
 */
#include "game/main/ui_manager.h"

#include "core/sound/button_feedback.h"
#include "core/wallet/currency.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "game/main/game_logic.h"
#include "game/missions/level_mission.h"
#include "game/modes/special_level_manager.h"
#include "game/modes/super_mode_manager.h"
#include "game/scene/game_scene_changer.h"
#include "services/adverts/rewarded_offer.h"
#include "ui/hud/ui_target_manager.h"
#include "ui/popups/pop_up_panel.h"
#include "ui/rewards/add_currency_unit_ui.h"
#include "ui/screens/header_panel.h"
#include "ui/screens/transition_ui.h"
#include "ui/settings/setting.h"
#include "ui/shop/shop_manager.h"

namespace vf {
namespace {

// False as long as there is no GameLogic, so it can be asked early.
bool IsInSpecialLevel() { return GameLogic::ins && GameLogic::ins->megaFightManager->isActive; }

}  // namespace

VF_DESCRIBE(UIManager) {
    VF_FIELDS(money, setting, currencyMoneyUI, popUpPanel, levelMission, targetManager);
    VF_FIELDS(superModeButtonRt, superModeButtonMenuPosition, superModeButtonGamePosition);
    VF_FIELDS(reviveEventName, ohhnooGo, buttonTryAgainGo, buttonTryAgainTextUI, buttonTryAgainRVGo);
    VF_OPERATIONS(MainMenu, Game, EndLevelFailed, EndLevelCompleted, SetSuperModeButtonPosition, ActiveReviveButton,
                  ClickButtonTryAgain, TryAgainEvent, ClickReviveRVButton, ReviveEvent);
}

void UIManager::Created() {
    SceneUIManager::Created();
    ins = this;
}

void UIManager::MainMenu() {
    Show(Screen::Menu);
    SetSuperModeButtonPosition(superModeButtonMenuPosition);
}

void UIManager::Game() {
    Show(Screen::Fight);
    SetSuperModeButtonPosition(superModeButtonGamePosition);
}

void UIManager::EndLevelFailed() {
    // Hides the try-again button too, so the text set below is first seen when ReviveEvent shows
    // that button.
    ActiveReviveButton(true);
    Show(Screen::End);
    buttonTryAgainTextUI->text = IsInSpecialLevel() ? "Next" : "Try Again";
}

void UIManager::EndLevelCompleted() {
    ActiveReviveButton(false);
    onEndAction.Invoke();
    Show(Screen::End);
}

void UIManager::Show(Screen screen) {
    SwitchTo(screen);
    money->ActivePanel(true);
    setting->IsActiveButton(screen == Screen::Menu);
    levelPanel->GamePanel(screen == Screen::Fight);
    targetManager->IsActive(screen != Screen::End);
    // The mode buttons belong to managers that are reached through GameLogic, so without one they
    // stay as they are.
    if (GameLogic::ins) ShowModeButtons(*GameLogic::ins, screen);
}

void UIManager::ShowModeButtons(const GameLogic& game, Screen screen) {
    game.characterShopManager->isActiveButton(screen == Screen::Menu);
    // Unlike the other mode buttons this one stays during the fight, at the position that Game
    // gives it.
    game.superModeManager->IsActiveButton(screen != Screen::End);
    game.trainingGameScene->isActiveButton(screen == Screen::Menu && !game.megaFightManager->isActive);
    game.megaFightManager->isActiveButton(screen == Screen::Menu);
}

void UIManager::SetSuperModeButtonPosition(Vec2 position) {
    if (superModeButtonRt) superModeButtonRt->AnchoredPosition(position);
}

void UIManager::ActiveReviveButton(bool value) {
    buttonTryAgainGo->SetActive(false);
    ohhnooGo->SetActive(false);
    buttonTryAgainRVGo->SetActive(value);
}

void UIManager::ClickButtonTryAgain() {
    ClickFeedback();
    TryAgainEvent();
}

void UIManager::TryAgainEvent() {
    // Hidden before the transition starts, so the button cannot be clicked again while it plays.
    ActiveReviveButton(false);
    transition->PlayIn();
}

void UIManager::ClickReviveRVButton() {
    // Accepting the video takes the offer off the screen. The result comes separately, and
    // ReviveEvent then either resumes the fight or shows the alternative.
    OfferRewardedVideo(*this, {.placement = reviveEventName,
                               .onResult = [this](bool isRewarded) { ReviveEvent(isRewarded); },
                               .onAccepted = [this] { ActiveReviveButton(false); }});
}

void UIManager::ReviveEvent(bool isRewarded) {
    if (isRewarded) return GameLogic::ins->Continue();
    // Without a reward, ohhnooGo appears in any case, but the try-again button only outside the
    // special level.
    buttonTryAgainGo->SetActive(!IsInSpecialLevel());
    ohhnooGo->SetActive(true);
}

}  // namespace vf

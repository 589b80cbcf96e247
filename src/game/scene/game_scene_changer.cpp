/*
 * Gates a scene change behind the player's level. UnlockLevel supplies the threshold, local or
 * remote, and IsUnlock compares the player's level with it for the lock display, the click and the
 * popup alike. Both the button and the popup's "go" answer pass through OpenUnlessLocked, which
 * opens the scene or floats the lock text, while OpenScene itself skips the check.
 */
#include "game/scene/game_scene_changer.h"

#include "core/context/core_game_logic.h"
#include "core/context/game_scene_manager.h"
#include "core/parameters/parameter.h"
#include "core/sound/button_feedback.h"
#include "core/text/convert_format.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "services/remote/remote_config_values.h"
#include "ui/floating/float_text.h"

namespace vf {

VF_DESCRIBE(GameSceneChanger) {
    VF_FIELDS(buttonActiveGo, OnActiveButtonHandler, OnActiveButtonAlertHandler, idSceneLoader, idScene);
    VF_FIELDS(isLockLevel, lockGo, lockTextUI, lockText, floatTextOrigin, unlockLevel, isRemote, remoteId);
    VF_FIELDS(panelGo, panelAnim, showPopUpParameter);
    VF_OPERATIONS(ButtonRefreshInfo, ClickButton, OpenScene, ActivePopUp, ClickPanelButton, DeactivePanelAction);
    type.Operation<bool>("isActiveButton", [](Self& changer, bool isActive) { changer.isActiveButton(isActive); });
}

int GameSceneChanger::UnlockLevel() const {
    if (!isRemote) return unlockLevel;
    return ConvertFormat::Truncate(Quillo::RemoteConfigValues::GetNumberValueModelValue(remoteId));
}

bool GameSceneChanger::IsUnlock() const { return CoreGameLogic::coreIns->GetLevel() >= UnlockLevel(); }

std::string GameSceneChanger::LockText() const { return Format(lockText, UnlockLevel()); }

void GameSceneChanger::isActiveButton(bool isActive) {
    if (!buttonActiveGo) return;
    buttonActiveGo->SetActive(isActive);
    // Runs on hiding too, and before the shown event, so an unlocked button raises its alert
    // first.
    ButtonRefreshInfo();
    if (isActive) OnActiveButtonHandler.Invoke();
}

void GameSceneChanger::ButtonRefreshInfo() {
    // Without this flag the alert stays silent as well, yet a click is still checked against the
    // level.
    if (!isLockLevel) return;
    lockTextUI->text = LockText();
    lockGo->SetActive(!IsUnlock());
    if (IsUnlock()) OnActiveButtonAlertHandler.Invoke();
}

void GameSceneChanger::ClickButton() {
    ClickFeedback();
    OpenUnlessLocked();
}

void GameSceneChanger::OpenScene() { GameSceneManager::OpenScene(idSceneLoader, idScene); }

void GameSceneChanger::OpenUnlessLocked() {
    if (IsUnlock()) {
        OpenScene();
    } else {
        FloatText::Show(floatTextOrigin, lockTextUI->node().Position(), LockText());
    }
}

bool GameSceneChanger::IsActivePopUp() const {
    // The level must match exactly: with an unlock level of 5 the popup is due at 5 and no longer
    // at 6, answered or not.
    return showPopUpParameter && showPopUpParameter->GetSave() == 0 &&
           CoreGameLogic::coreIns->GetLevel() == UnlockLevel();
}

void GameSceneChanger::ActivePopUp() {
    ClickFeedback();
    panelGo->SetActive(true);
    panelAnim->SetBool("IsActive", true);
}

void GameSceneChanger::ClickPanelButton(bool go) {
    ClickFeedback();
    // The answer is saved before the scene can change, and for a refusal too.
    showPopUpParameter->SetSave(1);
    panelAnim->SetBool("IsActive", false);
    if (go) OpenUnlessLocked();
}

}  // namespace vf

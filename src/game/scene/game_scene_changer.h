#pragma once

#include "engine/scene/component.h"

namespace vf {

class Animator;
class FloatText;
class Label;
class Parameter;

/// The button that leads from the main scene to training, or back, by way of the loading screen.
/// It may be locked below a level, and announces itself with a popup, once, at the level that unlocks it.
class GameSceneChanger : public Component {
    VF_TYPE(GameSceneChanger, Component)
public:
    Ref<Node> buttonActiveGo;
    Event<> OnActiveButtonHandler;       ///< The button has been shown.
    Event<> OnActiveButtonAlertHandler;  ///< A lockable button was refreshed and found unlocked.
    int idSceneLoader = 1;
    int idScene = 0;

    bool isLockLevel = false;  ///< The button can show a lock. The lock itself holds either way.
    Ref<Node> lockGo;
    Ref<Label> lockTextUI;
    std::string lockText;  ///< {0} is the level that unlocks it.
    Ref<FloatText> floatTextOrigin;
    int unlockLevel = 0;
    bool isRemote = false;  ///< The level comes from the remote number `remoteId` instead.
    std::string remoteId;

    Ref<Node> panelGo;
    Ref<Animator> panelAnim;            ///< Bool "IsActive".
    Ref<Parameter> showPopUpParameter;  ///< Set once the popup has been answered.

    int UnlockLevel() const;
    bool IsUnlock() const;
    bool isActiveButton() const { return buttonActiveGo && buttonActiveGo->IsActiveSelf(); }
    void isActiveButton(bool isActive);
    void ButtonRefreshInfo();
    void ClickButton();
    void OpenScene();

    /// Whether the popup is due.
    bool IsActivePopUp() const;
    void ActivePopUp();
    /// Either answer to the popup closes it for good.
    void ClickPanelButton(bool go);
    /// For the end of the popup's closing animation.
    void DeactivePanelAction() { panelGo->SetActive(false); }

private:
    std::string LockText() const;
    void OpenUnlessLocked();
};

}  // namespace vf

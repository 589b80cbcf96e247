#pragma once

#include "game/scene/scene_ui_manager.h"

namespace vf {

class AddCurrencyUnitUI;
class Currency;
class GameLogic;
class Label;
class LevelMission;
class PopUpPanel;
class Setting;
class UiRect;
class UITargetManager;

/// The main scene's interface. Switches between menu, fight and the two end screens at the word of GameLogic, and
/// runs the failed screen's offer of a revive.
class UIManager : public SceneUIManager {
    VF_TYPE(UIManager, SceneUIManager)
public:
    static inline Ref<UIManager> ins;

    Ref<Currency> money;
    Ref<Setting> setting;
    Ref<AddCurrencyUnitUI> currencyMoneyUI;  ///< The reward of a won level.
    Ref<PopUpPanel> popUpPanel;
    Ref<LevelMission> levelMission;
    Ref<UITargetManager> targetManager;

    Ref<UiRect> superModeButtonRt;
    Vec2 superModeButtonMenuPosition, superModeButtonGamePosition;

    std::string reviveEventName;  ///< Placement of the revive's video.
    Ref<Node> ohhnooGo;
    Ref<Node> buttonTryAgainGo;
    Ref<Label> buttonTryAgainTextUI;
    Ref<Node> buttonTryAgainRVGo;

    void MainMenu();
    void Game();
    void EndLevelFailed();
    void EndLevelCompleted();
    void SetSuperModeButtonPosition(Vec2 position);

    /// Shows or hides the revive offer, and in either case hides what follows a refusal.
    void ActiveReviveButton(bool value);
    void ClickButtonTryAgain();
    void TryAgainEvent();
    void ClickReviveRVButton();
    void ReviveEvent(bool isRewarded);

protected:
    void Created() override;

private:
    void Show(Screen screen);
    static void ShowModeButtons(const GameLogic& game, Screen screen);
};

}  // namespace vf

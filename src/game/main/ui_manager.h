#pragma once

#include "core/context/core_ui_manager.h"

namespace vf {

class AddCurrencyUnitUI;
class CharacterParameterUI;
class Currency;
class EndLevelHeader;
class GameLogic;
class HeaderPanel;
class Label;
class LevelMission;
class PopUpPanel;
class Setting;
class Texture;
class TransitionUI;
class UiRect;
class UITargetManager;

/// The main scene's interface. Switches between menu, fight and the two end screens at the word of GameLogic, and
/// runs the failed screen's offer of a revive.
class UIManager : public CoreUIManager {
    VF_TYPE(UIManager, CoreUIManager)
public:
    static inline Ref<UIManager> ins;

    Ref<Currency> money;
    Ref<Texture> adsIcon;    ///< Marks a price that is paid by watching a video.
    Ref<Texture> enemyIcon;  ///< On the mission panel's counter.
    Ref<Setting> setting;
    Ref<AddCurrencyUnitUI> currencyMoneyUI;  ///< The reward of a won level.
    Ref<PopUpPanel> popUpPanel;
    Ref<HeaderPanel> levelPanel;
    Ref<EndLevelHeader> endLevelPanel;
    Ref<TransitionUI> transition;
    Ref<CharacterParameterUI> playerParameterUI;
    Ref<LevelMission> levelMission;
    Ref<UITargetManager> targetManager;
    Ref<Node> mainMenuGo, gameGo, endGameGo;
    Event<> onEndAction;  ///< The completed screen opens.

    Ref<UiRect> superModeButtonRt;
    Vec2 superModeButtonMenuPosition, superModeButtonGamePosition;

    std::string reviveEventName;  ///< Placement of the revive's video.
    Ref<Node> ohhnooGo;
    Ref<Node> buttonTryAgainGo;
    Ref<Label> buttonTryAgainTextUI;
    Ref<Node> buttonTryAgainRVGo;
    Ref<Node> lockActionGo;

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

    /// Plays the pulse of that name, or a light one.
    void Haptic(const std::string& name);

protected:
    void Created() override;

private:
    enum class Screen { Menu, Fight, End };

    void Show(Screen screen);
    static void ShowModeButtons(const GameLogic& game, Screen screen);
};

}  // namespace vf

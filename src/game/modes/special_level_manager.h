#pragma once

#include "game/modes/special_level_data.h"
#include "ui/menu/ui_menu_panel.h"

namespace vf {

class Animator;
class Button;
class Currency;
class FloatText;
class Image;
class Label;
class Level;
class Parameter;
class Texture;
class TransitionUI;

/// The special level and the panel that offers it: a fight against a crowd, entered for a video, that pays by the
/// head. The panel opens from its button, or as a popup before certain levels. While `isActive`, GameLogic builds the
/// special level in place of the numbered one.
class SpecialLevelManager : public UIMenuPanel {
    VF_TYPE(SpecialLevelManager, UIMenuPanel)
public:
    struct LevelGroup {
        Ref<Texture> icon;
        int enemyCount = 0;
        std::string levelPath;
        VF_RECORD(icon, enemyCount, levelPath)
    };

    std::vector<LevelGroup> levels;  ///< Each win leads to the next, round and round.
    Ref<Parameter> levelParameter;   ///< The number of the next special level, from 1.
    SpecialLevelData specialLevelData;
    int enemyReward = 0;
    Ref<Currency> currency;
    std::string rvEventName;  ///< Placement of the video.
    Ref<TransitionUI> transitionUI;

    Ref<Animator> panelAnim;  ///< Optional; only for the popup. Flag "IsActive"; closing ends in DeactivePanelAction.
    // Whatever that animation left behind is set to these when the panel opens from its button.
    Ref<UiRect> panelRt;
    float panelScale = 1;
    Ref<Image> bgIm, bg2Im;
    Color bgImCol, bg2Col;

    std::string headerText;  ///< Also the title of the level.
    Ref<Label> headerTextUI, countEnemyTextUI, moneyTextUI;
    Ref<Image> enemyIm, moneyIm, levelIcon;
    Ref<Texture> enemyIcon;
    Ref<Node> buttonGo;    ///< Enters without a video; the panel itself never shows it.
    Ref<Node> buttonRvGo;  ///< Enters for a video.
    Ref<Node>
        buttonRvSkipGo;  ///< The same for the popup. It must hold a way to decline, as the popup cannot be closed.
    Ref<Node> buttonCloseGo;
    Ref<Button> buttonCloseBt;
    std::vector<Ref<Label>> buttonTextUI;
    std::string buttonText;

    Ref<Node> lockGo;
    Ref<Label> lockTextUI;
    std::string lockText;  ///< {0} is the level that unlocks it.
    Ref<FloatText> floatTextOrigin;

    bool isActive = false;  ///< The special level is the current level.
    bool isEnd = false;     ///< It has been won or lost since it was last entered.

    /// The stored number of the next special level.
    int Level() const;
    void Level(int level);
    /// Its place in `levels`.
    int LevelId() const;
    vf::Level* GetLevel() const;
    int GetReward() const { return Current().enemyCount * enemyReward; }
    const std::string& Name() const { return headerText; }
    bool IsUnlock() const;
    /// Whether the popup is due.
    bool IsActivePopUp() const;

    bool isActivePanel() const override;
    void isActivePanel(bool value) override;
    using UIMenuPanel::isActiveButton;
    void isActiveButton(bool value) override;

    void Initialize();
    void RefreshInfo();
    void ButtonRefreshInfo();
    /// Opens or closes the panel.
    void Active(bool value) override;
    void ActivePopUp();
    void DeactivePanelAction() { UIMenuPanel::isActivePanel(false); }

    void ClickButton();
    /// True asks for the video, false declines.
    void ClickButtonRv(bool isRv);
    void ClickButtonAction(bool isRewarded);
    /// Enters the special level.
    void Active();
    void EndLevel(bool isWon);
    void Deactive() { isActive = false; }

private:
    void Validate(const Value& source) const override;
    const LevelGroup& Current() const { return levels[LevelId()]; }
    bool IsAnimated() const { return panelAnim && isActivedPopUp_; }
    void SetPopUpMode(bool isPopUp);
    void OpenFromButton();
    void ShowEnterButton(bool isShown) const;
    std::string LockNotice() const;

    bool isActivedPopUp_ = false;
    int levelActivedPopUp_ = 0;  ///< The level before which the popup last opened.
};

}  // namespace vf

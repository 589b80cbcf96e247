#pragma once

#include "engine/scene/component.h"

namespace vf {

class ArrayIdleParameterData;
class FloatText;
class IdleParameterData;
class Image;
class Label;
class Texture;
class UiRect;

/// Super mode and its button. Each video raises the mode by a level, which boosts the player's power and adds to a
/// countdown that runs on from level to level. It also makes the retry offer (TAS) after a loss: the same level again
/// at once, in super mode, for one video. Nothing of it is saved.
class SuperModeManager : public Component {
    VF_TYPE(SuperModeManager, Component)
public:
    struct ButtonColor {
        Color bg, det, det2;
        VF_RECORD(bg, det, det2)
    };

    Ref<ArrayIdleParameterData> timePD;    ///< Seconds that each level adds.
    Ref<ArrayIdleParameterData> powerPD;   ///< Percent of extra power at each level. Its last level is the mode's.
    std::string activeSuperModeEventName;  ///< Placement of the button's video.
    Event<> OnActiveHandler;
    Event<> OnDeactiveHandler;

    Ref<Node> buttonGo;  ///< Not this node, which must stay on for the countdown.
    Ref<Image> iconIm;
    std::vector<Ref<Texture>> icons;  ///< From level 0; the last serves all further levels.
    Ref<Image> bgIm, detIm, det2Im;
    std::vector<ButtonColor> buttonColors;  ///< Likewise.
    Ref<Label> nameTextUI;
    std::string nameText;  ///< {0} is the level on offer, and empty for the first.
    Ref<UiRect> priceRt;
    Ref<Label> priceTextUI;
    Ref<Node> priceIconGo;
    Ref<Image> priceIconIm;
    std::string priceTextStart, priceTextMiddle, priceTextMax;
    Ref<Label> timeTextUI;
    std::string timeText;            ///< While the mode is off; {0} is the minutes on offer.
    Color defaultCol, superModeCol;  ///< Behind the player's portrait.
    Ref<FloatText> floatTextOrigin;

    // The retry offer. In `infoTASText`, |n breaks the line.
    std::string headerTASText, infoTASText, buttonTASText, buttonTASText2;
    Ref<Texture> iconTAS;
    std::string eventNameTAS;      ///< Placement of its video.
    int levelTAS = 1;              ///< The level that it grants, for that level's time this many times over.
    float timeActivePopUpTAS = 5;  ///< Game seconds until it declines itself.

    int currentLevel = 0;      ///< 0 is off.
    double currentTime = 0;    ///< Real seconds left.
    bool IsActiveTAS = false;  ///< The retry offer was accepted and waits for the transition.

    bool IsActive() const { return isActiveTimer_; }
    bool IsMaxLevel() const;
    /// Whether a loss now would bring the retry offer.
    bool IsTAS() const { return !IsActive() && !IsActiveTAS; }
    double Time() const;
    double Power() const;
    std::string GetPowerBoosterId() const;
    bool IsActiveButton() const { return buttonGo->IsActiveSelf(); }
    void IsActiveButton(bool isActive) { buttonGo->SetActive(isActive); }

    void Initialize();
    /// Gives a new fighter the looks and the power of the current level.
    void InitializeMob();
    void RefreshInfo();
    void RefreshTimerInfo();

    void ClickButtonActive();
    void ClickButtonActiveAction(bool isRewarded);
    /// One level up.
    void Active();
    void Active(int level);
    void Deactive();

    void ActiveTAS();
    void ActiveTASAction(bool isAccepted);
    void DeactiveTASAction();
    void ActivateTAS();

private:
    /// The power stat outlives the scene, so the boost must not.
    void Destroyed() override { RemoveBoost(); }
    void ApplyRemoteTables(const std::string& json);
    void RefreshColors() const;
    void RefreshPriceTag() const;
    std::string LevelOnOffer() const;
    void EnterLevel();
    void RemoveBoost();
    Routine Timer();

    bool isActiveTimer_ = false;
    RoutineHandle timer_;
    Ref<IdleParameterData> boostedStat_;
};

}  // namespace vf

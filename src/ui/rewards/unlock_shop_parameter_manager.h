#pragma once

#include "engine/scene/component.h"

namespace vf {

class Animator;
class AudioClip;
class AudioSource;
class Image;
class Label;
class ShopParameterData;
class UiRect;

/// What earned a step of progress: a level played, or a video.
enum class TypeAddUnlcok { Base, Ad };
VF_ENUM(TypeAddUnlcok, Base, Ad)

/// The "NEW SKIN" panel after a level. It fills the picture of the next skin by one step and closes again, unless the
/// picture is full and only a video is missing, which it then offers. While a step plays it takes no orders.
class UnlockShopParameterManager : public Component {
    VF_TYPE(UnlockShopParameterManager, Component)
public:
    std::vector<Ref<ShopParameterData>> parameters;  ///< The skins, in the order in which they are earned.
    /// The last points of each skin's `unlockProgress`, which only the video gives. With 0, play gives them all and
    /// the skin's own `unlockViewAds` says how many videos follow.
    int unlockProgressValid = 0;

    Ref<Animator> panelAnim;       ///< Flags "isActive" and "isUnlock", trigger "Active2".
    Ref<Animator> otherPanelAnim;  ///< Optional, for when no skin is left to earn.
    Ref<Label> namePanelTextUi;
    Ref<Image> iconIm, icon2Im;
    Ref<UiRect> progressRt;    ///< Covers the part of the picture that is not earned yet.
    float progressLength = 0;  ///< Its height with nothing earned.
    Ref<UiRect> progressTextRt;
    Ref<Label> progressTextUi;
    Vec2 progressTextPos0, progressTextPos1;  ///< Of the percentage, when empty and when full.
    Ref<Node> unlockedPanelGo;
    // Shown and hidden by the panel's animations.
    Ref<Node> nextButtonGo;
    Ref<Node> addUnlockButtonGo;

    float timeUnlockAnim = 1;  ///< Game seconds of a step.
    float timeHaptic = 0.1f;   ///< Game seconds between its ticks.
    Ref<AudioSource> panelAs;
    Ref<AudioClip> stepAc;

    std::string unlockNowEventName;  ///< Placement of the video; {0} is the skin's id.
    Ref<Node> ulockNowButtonGo;
    Ref<Label> unlockNowButtonTextUI, unlockNowSkipButtonTextUI;
    std::string unlockNowButtonText, unlockNowSkipButtonText;

    bool isPreDeactive = false;  ///< The first Deactive only plays "Active2" and reports done; a second one closes.
    Event<> onDeactiveEvent;
    Event<ShopParameterData*> onUnlockParameter;  ///< The panel closes on a skin whose progress is complete.

    Ref<ShopParameterData> currentParameter;
    bool isAddUnlockAnim() const { return isStepping_; }

    bool isLockParameter(const ShopParameterData& skin) const;
    /// The first skin that still waits for progress, if any.
    ShopParameterData* GetLockParameter() const;
    bool isAllUnlock() const { return !GetLockParameter(); }

    void Active();
    void AddUnlockParameter(TypeAddUnlcok type);
    void Deactive();
    void DeactiveAction();

    void ClickButtonNext();
    void ClickButtonUnlockNowParameter(bool isRv);
    void UnlockNowEvent(bool isWatched);
    // No video is sold for these two: with `isRv` they only raise the alarm.
    void ClickButtonUnlockParameter(bool isRv);
    void ClickButtonAddUnlockParameter(bool isRv) { ClickButtonUnlockParameter(isRv); }
    void UnlockEvent(bool isWatched);
    void AddUnlockEvent(bool isWatched);

private:
    void SwitchedOff() override { isStepping_ = false; }
    /// The progress that play alone can give.
    int TargetOf(const ShopParameterData& skin) const;
    int StepOf(const ShopParameterData& skin) const;
    bool LacksVideo(const ShopParameterData& skin) const;
    void SetParameter(const ShopParameterData& skin) const;
    void SetProgress(const ShopParameterData& skin) const;
    void SetActiveButtons(bool value);
    Routine Step(ShopParameterData* skin, TypeAddUnlcok type);
    Routine Fill(ShopParameterData* skin);
    void Tick();

    bool isActiveOtherPanel_ = false;
    bool isPreDeactiveActive_ = false;
    float currentTimeHaptic_ = 0;
    bool isStepping_ = false;
};

}  // namespace vf

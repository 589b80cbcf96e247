/*
 * Moves one skin at a time towards being earned, then closes the panel or offers a video. Active
 * stores the first locked skin in currentParameter, which the later calls work on.
 * AddUnlockParameter starts Step, which fills the progress, saves it and hands over to
 * SetActiveButtons; that shows the video button or goes through ClickButtonNext to Deactive. While
 * isStepping_ is set, calls to open, step, close or click return at once.
 */
#include "ui/rewards/unlock_shop_parameter_manager.h"

#include "core/shop/shop_parameter_data.h"
#include "core/sound/button_feedback.h"
#include "core/sound/sound.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "services/adverts/rewarded_offer.h"

namespace vf {
namespace {

constexpr float kPauseBeforeStep = 0.1f;
constexpr float kPauseBeforeFanfare = 0.25f;

}  // namespace

VF_DESCRIBE(UnlockShopParameterManager) {
    VF_FIELDS(parameters, unlockProgressValid, panelAnim, otherPanelAnim, namePanelTextUi, iconIm, icon2Im, progressRt,
              progressLength, progressTextRt, progressTextUi, progressTextPos0, progressTextPos1, unlockedPanelGo);
    VF_FIELDS(nextButtonGo, addUnlockButtonGo);
    VF_FIELDS(timeUnlockAnim, timeHaptic, panelAs, stepAc, isPreDeactive, onDeactiveEvent, onUnlockParameter);
    VF_FIELDS(unlockNowEventName, ulockNowButtonGo, unlockNowButtonTextUI, unlockNowSkipButtonTextUI,
              unlockNowButtonText, unlockNowSkipButtonText);
    VF_OPERATIONS(Active, AddUnlockParameter, Deactive, DeactiveAction, ClickButtonNext, ClickButtonUnlockNowParameter,
                  UnlockNowEvent, ClickButtonUnlockParameter, ClickButtonAddUnlockParameter, UnlockEvent,
                  AddUnlockEvent);
}

// With unlockProgress 100 and unlockProgressValid 20, play can earn 80. A negative reserve counts
// as 0, and one larger than the whole gives 0 rather than a negative target.
int UnlockShopParameterManager::TargetOf(const ShopParameterData& skin) const {
    return std::max(skin.unlockProgress - std::max(unlockProgressValid, 0), 0);
}

// Scales the step to the target, so a reserve leaves the number of steps about the same: 80 * 25 /
// 100 is 20, four steps either way. Multiplying first keeps the integer division from dropping the
// fraction too early.
int UnlockShopParameterManager::StepOf(const ShopParameterData& skin) const {
    return skin.unlockProgress > 0 ? TargetOf(skin) * skin.unlockStep / skin.unlockProgress : 0;
}

bool UnlockShopParameterManager::isLockParameter(const ShopParameterData& skin) const {
    return skin.Progress < TargetOf(skin);
}

bool UnlockShopParameterManager::LacksVideo(const ShopParameterData& skin) const {
    if (isLockParameter(skin)) return false;
    return unlockProgressValid > 0 ? !skin.isUnlockProgress() : !skin.isUnlockAds();
}

ShopParameterData* UnlockShopParameterManager::GetLockParameter() const {
    for (const Ref<ShopParameterData>& skin : parameters) {
        // Loaded before the test, so the choice follows the save; skins behind the first locked
        // one are not loaded here.
        skin->GetSave();
        if (isLockParameter(*skin)) return skin;
    }
    return nullptr;
}

void UnlockShopParameterManager::Active() {
    if (isAddUnlockAnim()) return;
    isPreDeactiveActive_ = isActiveOtherPanel_ = false;
    if (ShopParameterData* skin = GetLockParameter()) {
        currentParameter = skin;
        SetParameter(*skin);
        unlockedPanelGo->SetActive(false);
        panelAnim->SetBool("isActive", true);
    } else if (otherPanelAnim) {
        isActiveOtherPanel_ = true;
        otherPanelAnim->SetBool("isActive", true);
    } else {
        onDeactiveEvent.Invoke();
    }
}

void UnlockShopParameterManager::SetParameter(const ShopParameterData& skin) const {
    namePanelTextUi->text = "NEW SKIN";
    iconIm->sprite = icon2Im->sprite = skin.icon;
    SetProgress(skin);
}

void UnlockShopParameterManager::SetProgress(const ShopParameterData& skin) const {
    const int target = TargetOf(skin);
    // A target of 0 would divide by zero and is drawn as full. Progress 20 of 80 gives 0.25: the
    // cover keeps 75 percent of its length and the text reads 25%.
    const float earned = target > 0 ? static_cast<float>(skin.Progress) / static_cast<float>(target) : 1;
    progressRt->Height(progressLength * (1 - Clamp01(earned)));
    progressTextRt->AnchoredPosition(Lerp(progressTextPos0, progressTextPos1, earned));
    progressTextUi->text = Concat(RoundToInt(earned * 100), "%");
}

void UnlockShopParameterManager::AddUnlockParameter(TypeAddUnlcok type) {
    if (!isAddUnlockAnim() && currentParameter) StartRoutine(Step(currentParameter, type));
}

Routine UnlockShopParameterManager::Step(ShopParameterData* skin, TypeAddUnlcok type) {
    isStepping_ = true;
    if (type == TypeAddUnlcok::Base) co_await Seconds{kPauseBeforeStep};
    co_await Fill(skin);
    Sound::Play(panelAs, stepAc);
    if (!isLockParameter(*skin)) {
        co_await Seconds{kPauseBeforeFanfare};
        SoundUIPattern::Complete();
        Haptics::Play(HapticPreset::Success);
    }
    // Has to come before SetActiveButtons, which closes the panel through ClickButtonNext and
    // Deactive, and both return early while this is set.
    isStepping_ = false;
    // Stored before the panel can close, since whoever hears of that may load the skin again.
    skin->SetSave();
    SetActiveButtons(true);
}

Routine UnlockShopParameterManager::Fill(ShopParameterData* skin) {
    const int start = skin->Progress;
    float share = 0;
    for (float elapsed = 0; share < 1;) {
        elapsed += Time::Delta();
        share = elapsed < timeUnlockAnim ? elapsed / timeUnlockAnim : 1;
        // Counted from the fixed start, not from the last frame, so rounding does not add up. From
        // 20 with a step of 20, half the time gives 30; from 70 with a target of 80 the clamp
        // stops at 80.
        const int progress = RoundToInt(start + StepOf(*skin) * static_cast<double>(share));
        skin->Progress = std::clamp(progress, 0, TargetOf(*skin));
        SetProgress(*skin);
        Tick();
        co_await NextFrame{};
    }
}

void UnlockShopParameterManager::Tick() {
    if (currentTimeHaptic_ < timeHaptic) {
        currentTimeHaptic_ += Time::Delta();
        return;
    }
    currentTimeHaptic_ = 0;
    Sound::Play(panelAs, stepAc);
    Haptics::Play(HapticPreset::Light);
}

void UnlockShopParameterManager::SetActiveButtons(bool value) {
    if (!currentParameter) return;
    const bool offersVideo = value && LacksVideo(*currentParameter);
    // Without a video to offer, the panel moves on by itself. ClickButtonNext calls back here with
    // false, which ends the recursion.
    if (value && !offersVideo) ClickButtonNext();
    unlockNowButtonTextUI->text = unlockNowButtonText;
    unlockNowSkipButtonTextUI->text = unlockNowSkipButtonText;
    ulockNowButtonGo->SetActive(offersVideo);
    unlockedPanelGo->SetActive(currentParameter->isUnlockProgress());
}

void UnlockShopParameterManager::ClickButtonNext() {
    if (isAddUnlockAnim()) return;
    ClickFeedback();
    Deactive();
    SetActiveButtons(false);
}

void UnlockShopParameterManager::Deactive() {
    if (isAddUnlockAnim()) return;
    Animator& shown = isActiveOtherPanel_ ? *otherPanelAnim : *panelAnim;
    // The exchange returns the old flag, so this branch runs once per Active; the next call falls
    // through to the real closing.
    if (isPreDeactive && !std::exchange(isPreDeactiveActive_, true)) {
        shown.SetTrigger("Active2");
        onDeactiveEvent.Invoke();
        return;
    }
    shown.SetBool("isActive", false);
    if (!isActiveOtherPanel_ && currentParameter && currentParameter->isUnlockProgress()) {
        onUnlockParameter.Invoke(currentParameter);
    }
}

void UnlockShopParameterManager::DeactiveAction() {
    // With isPreDeactive the event already went out in Deactive, so it is not raised again here.
    if (!isPreDeactive) onDeactiveEvent.Invoke();
}

void UnlockShopParameterManager::ClickButtonUnlockNowParameter(bool isRv) {
    if (isAddUnlockAnim()) return;
    if (!isRv) return ClickButtonNext();
    OfferRewardedVideo(*this, {.placement = Format(unlockNowEventName, currentParameter->id),
                               .onResult = [this](bool isWatched) { UnlockNowEvent(isWatched); },
                               .onAccepted = [this] { SetActiveButtons(false); },
                               .pulse = HapticPreset::Success});
}

void UnlockShopParameterManager::UnlockNowEvent(bool isWatched) {
    if (isWatched) {
        ClickFeedback(HapticPreset::Success);
        ShopParameterData& skin = *currentParameter;
        if (unlockProgressValid > 0) {
            // Drawn at the target first, since the picture is measured against it: the full 100
            // against a target of 80 would read 125%.
            skin.Progress = TargetOf(skin);
            SetProgress(skin);
            skin.Progress = skin.unlockProgress;
        } else if (!skin.isUnlockAds()) {
            ++skin.ViewAds;
        }
        skin.SetSave();
    }
    // Runs after an unwatched video too: the offer comes back while a video is still missing,
    // otherwise the panel goes on to close.
    SetActiveButtons(true);
}

void UnlockShopParameterManager::ClickButtonUnlockParameter(bool isRv) {
    if (isAddUnlockAnim()) return;
    if (isRv) {
        RefuseRewardedVideo();
    } else {
        ClickButtonNext();
    }
}

// Gives the whole progress, reserve included, without playing a step.
void UnlockShopParameterManager::UnlockEvent(bool isWatched) {
    if (!isWatched) return;
    currentParameter->Progress = currentParameter->unlockProgress;
    currentParameter->SetSave();
    panelAnim->SetBool("isUnlock", true);
}

void UnlockShopParameterManager::AddUnlockEvent(bool isWatched) {
    if (isWatched) AddUnlockParameter(TypeAddUnlcok::Ad);
}

}  // namespace vf

/*
 * Runs the shrine's ceremony as a chain of delayed calls: payment wakes it, it lights up, a popup
 * offers two wishes, and the chosen reward is paid as the shrine goes dark. isAwake_ keeps one
 * payment from starting two ceremonies, owedWish_ remembers a choice not yet rewarded, and
 * holdsLock_ tracks whether this shrine has locked the player's actions. If the shrine is switched
 * off midway, the pending calls are dropped, the owed wish is granted directly, and the popup,
 * card and lock are cleared away.
 */
#include "game/training/areas/choise_of_desire.h"

#include "combat/fighters/character2.h"
#include "core/camera/camera_manager.h"
#include "core/context/core_game_logic.h"
#include "core/context/core_ui_manager.h"
#include "core/sound/button_feedback.h"
#include "core/sound/sound.h"
#include "core/stats/idle_parameter_data.h"
#include "core/wallet/currency.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/training/areas/buy_interactive_area_item.h"
#include "game/training/areas/visitor.h"
#include "ui/hud/update_parameter_ipd.h"
#include "ui/popups/pop_up_full_screen.h"

namespace vf {
namespace {

constexpr std::string_view kLineBreak = "\n\r";

/// A callback for something that may outlast the shrine's level.
std::function<void()> WhileItStands(ChoiseOfDesire& shrine, void (ChoiseOfDesire::*step)()) {
    // The reference is tested at the time of the call, so a popup or card that outlives the shrine
    // does nothing.
    return [standing = Ref<ChoiseOfDesire>(&shrine), step] {
        if (standing) (*standing.*step)();
    };
}

void KickCamera() { CoreGameLogic::coreIns->GetCamera()->Impact(); }

}  // namespace

VF_DESCRIBE(ChoiseOfDesire) {
    VF_FIELDS(buyInteractive, anim, gemMr, lightMr, defaultMaterial, lightMaterial);
    VF_FIELDS(getCurrencyEffectPS, activeEffectPS, activeIdleEffectPS, lightColor, lightTime);
    VF_FIELDS(activeAction1Time, activeAction2Time, activeAction3Time, addLevelUpgradeAction2Time);
    VF_FIELDS(popUpPath, headerPopUpText, button1PopUpText, button2PopUpText);
    VF_FIELDS(addMoney, upgradeParameter, addLevelUpgrade, updateParameter, levelUpText);
    VF_OPERATIONS(Active, ActiveAction1, ActiveAction2, ActivePopUp, DeactivePopUp, ActiveAction3, Deactive);
    VF_OPERATIONS(ChangeDesire1, AddMoney, ChangeDesire2, AddLevelUpgrade, AddLevelUpgradeAction,
                  AddLevelUpgradeAction2, AddLevelUpgradeAction3);
    VF_OPERATIONS(LightColor, SetLightFillColor, SetLightIntensityFillColor);
}

void ChoiseOfDesire::Initialize(Currency* payment, Currency* reward, std::function<void()> onPaid) {
    buyInteractive->Initialize(payment, [this, onPaid = std::move(onPaid)] {
        // Must come before Active, which sets isAwake_; the other way round, onPaid would be
        // skipped every time.
        if (onPaid && !isAwake_) onPaid();
        Active();
    });
    currencyAdd = Payee(reward);
    Log("ChoiseOfDesire INITIALIZED");
}

void ChoiseOfDesire::Active() {
    // The paid pad buys again at every entry, and one payment must not open two choices.
    if (std::exchange(isAwake_, true)) return;
    buyInteractive->IsActiveBanner(false);
    activeEffectPS->Play();
    CallAfter("ActiveAction1", activeAction1Time);
    Log("ChoiseOfDesire ACTIVE");
}

void ChoiseOfDesire::ActiveAction1() {
    anim->SetBool("IsActive", true);
    Wear(lightMaterial);
    activeIdleEffectPS->node().SetActive(true);
    activeIdleEffectPS->Play();
    KickCamera();
    CallAfter("ActiveAction2", activeAction2Time);
}

void ChoiseOfDesire::ActiveAction2() {
    ClickFeedback();
    ActivePopUp();
}

void ChoiseOfDesire::ActivePopUp() {
    // Closes a popup that is still open, so that two cannot offer a wish at once.
    DeactivePopUp();
    const Node* original = GetResource(popUpPath);
    if (!original) return;
    currentPopUP = Instantiate(original, CoreUIManager::coreIns->OtherParent())->Get<PopUpFullScreen>();
    currentPopUP->Active(Format(headerPopUpText, kLineBreak), Format(button1PopUpText, kLineBreak),
                         Format(button2PopUpText, kLineBreak), WhileItStands(*this, &ChoiseOfDesire::ChangeDesire1),
                         WhileItStands(*this, &ChoiseOfDesire::ChangeDesire2),
                         WhileItStands(*this, &ChoiseOfDesire::DeactivePopUp));
}

void ChoiseOfDesire::DeactivePopUp() {
    if (const Ref<PopUpFullScreen> popUp = std::exchange(currentPopUP, nullptr)) popUp->Destroy();
}

void ChoiseOfDesire::Choose(Wish wish) {
    // Noted before the delay, so that a level or game ending in the meantime still pays the wish.
    owedWish_ = wish;
    // The payment is spent at the choice, not at the reward; from here on owedWish_ stands for it.
    buyInteractive->CountCurrency(0);
    if (currentPopUP) currentPopUP->Deactive();
    // Both calls share one delay: with 2 seconds, the shrine goes dark and the reward starts 2
    // seconds after the choice.
    CallAfter("ActiveAction3", activeAction3Time);
    CallAfter(wish == Wish::Money ? "AddMoney" : "AddLevelUpgrade", activeAction3Time);
    LockActions(true);
}

void ChoiseOfDesire::AddMoney() {
    // Cleared as the normal payment takes over; otherwise switching off during the coin animation
    // would pay the money twice.
    owedWish_ = Wish::None;
    // Set before the animation starts, so that its end releases the lock taken in Choose.
    currencyAdd.Wallet()->SetEndAddValueHandler([shrine = Ref<ChoiseOfDesire>(this)] {
        if (shrine) shrine->LockActions(false);
    });
    currencyAdd.Wallet()->AddValueAnim(addMoney);
}

// The wish stays owed while the effect plays, because the levels are added in
// AddLevelUpgradeAction. An interruption before that still grants them.
void ChoiseOfDesire::AddLevelUpgrade() {
    currentUpdateParameter = Instantiate(updateParameter, CoreUIManager::coreIns->OtherParent());
    currentUpdateParameter->Active(upgradeParameter, levelUpText,
                                   WhileItStands(*this, &ChoiseOfDesire::AddLevelUpgradeAction3));
    Visitor()->PlayParameterEffect(WhileItStands(*this, &ChoiseOfDesire::AddLevelUpgradeAction));
}

void ChoiseOfDesire::AddLevelUpgradeAction() {
    // From here the card raises the level itself, so GrantOwedWish must not add it again.
    owedWish_ = Wish::None;
    ClickFeedback();
    currentUpdateParameter->LevelUp(addLevelUpgrade);
    Visitor()->UpdatePower(true);
    CallAfter("AddLevelUpgradeAction2", addLevelUpgradeAction2Time);
}

void ChoiseOfDesire::AddLevelUpgradeAction2() { currentUpdateParameter->Deactive(); }

// Ends the level wish and also serves as cleanup in SwitchedOff, so it accepts that there may be
// no card or lock.
void ChoiseOfDesire::AddLevelUpgradeAction3() {
    if (const Ref<UpdateParameterIPD> card = std::exchange(currentUpdateParameter, nullptr)) card->Destroy();
    LockActions(false);
}

void ChoiseOfDesire::Deactive() {
    // Lets the next payment wake the shrine again.
    isAwake_ = false;
    anim->SetBool("IsActive", false);
    Wear(defaultMaterial);
    activeIdleEffectPS->Stop();
    activeIdleEffectPS->node().SetActive(false);
    Sound::Play(buyInteractive->actionAs, buyInteractive->buyAc);
    Haptics::Play(HapticPreset::Light);
    KickCamera();
    activeEffectPS->Play();
    // Zeroed again after Choose, so the next wish is paid from 0 even if the pad took coins in
    // between.
    buyInteractive->CountCurrency(0);
    buyInteractive->IsActiveBanner(true);
    Log("ChoiseOfDesire DEACTIVE");
}

void ChoiseOfDesire::SwitchedOff() {
    // The fighter can fall at any point of the ceremony, and the next level must start clear of it.
    CancelCalls();
    // Has to follow the cancelling of calls, or a delayed AddMoney could pay the same wish a
    // second time.
    GrantOwedWish();
    DeactivePopUp();
    AddLevelUpgradeAction3();
}

void ChoiseOfDesire::GrantOwedWish() {
    // Taking the wish and clearing it in one step makes a second call harmless, as when quitting
    // and switching off both come here.
    const Wish wish = std::exchange(owedWish_, Wish::None);
    if (wish == Wish::Money) {
        currencyAdd.Pay(addMoney);
    } else if (wish == Wish::Levels) {
        upgradeParameter->GetSave();
        // Adds to the present level: at level 4 with addLevelUpgrade 2, level 6 is set and then
        // saved.
        upgradeParameter->Level(upgradeParameter->Level() + addLevelUpgrade);
        upgradeParameter->SetSave();
    }
}

void ChoiseOfDesire::LockActions(bool isLocked) {
    // Repeated requests stop here, so a shrine that holds no lock does not release one taken
    // elsewhere.
    if (std::exchange(holdsLock_, isLocked) == isLocked) return;
    if (CoreUIManager::coreIns) CoreUIManager::coreIns->IsActiveLockAction(isLocked);
}

void ChoiseOfDesire::Wear(Material* material) { gemMr->material = lightMr->material = material; }

void ChoiseOfDesire::LightColor() {
    SetLightFillColor(lightColor);
    getCurrencyEffectPS->Play();
    // A second coin restarts the flash; two routines running together would both write the
    // intensity.
    flash_.Stop();
    flash_ = StartRoutine(LightAnim());
}

Routine ChoiseOfDesire::LightAnim() {
    // Fades in a straight line: with lightTime 0.3, the intensity is 0.5 after 0.15 seconds. A
    // time of 0 skips the loop and its division.
    for (float elapsed = 0; elapsed < lightTime; elapsed += Time::Delta()) {
        SetLightIntensityFillColor(1 - elapsed / lightTime);
        co_await NextFrame{};
    }
    // The last pass of the loop still writes a value above 0, so the flash is put out here.
    SetLightIntensityFillColor(0);
}

void ChoiseOfDesire::SetLightFillColor(Color color) {
    for (const Ref<MeshRenderer>& part : {gemMr, lightMr}) part->OwnMaterial().SetColor("_FillColor", color);
}

void ChoiseOfDesire::SetLightIntensityFillColor(float intensity) {
    for (const Ref<MeshRenderer>& part : {gemMr, lightMr}) {
        part->OwnMaterial().SetFloat("_IntensityFillColor", intensity);
    }
}

Node* ChoiseOfDesire::GetResource(const std::string& path) const { return CoreGameLogic::coreIns->GetResource(path); }

}  // namespace vf

/*
 * Offers the special level on a panel, enters it and keeps its progress. The panel opens through
 * OpenFromButton or ActivePopUp, and isActivedPopUp_ records which, deciding the enter button, the
 * close button and whether the panel is animated. ClickButton or a rewarded video leads to Active,
 * which sets isActive and starts the transition. EndLevel then stores the next number after a win,
 * and isActive stays set until Deactive or Initialize clears it.
 */
#include "game/modes/special_level_manager.h"

#include "core/parameters/parameter.h"
#include "core/sound/button_feedback.h"
#include "core/text/convert_format.h"
#include "core/wallet/currency.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "game/levels/level.h"
#include "game/main/game_logic.h"
#include "services/adverts/rewarded_offer.h"
#include "ui/floating/float_text.h"
#include "ui/screens/transition_ui.h"

namespace vf {
namespace {

constexpr float kTransitionDelay = 0.25f;
constexpr int kEnemyCountDigits = 3;

int NumberedLevel() { return CoreGameLogic::coreIns->GetLevel(); }

}  // namespace

VF_DESCRIBE(SpecialLevelManager) {
    VF_FIELDS(levels, levelParameter, specialLevelData, enemyReward, currency, rvEventName, transitionUI);
    VF_FIELDS(panelAnim, panelRt, panelScale, bgIm, bg2Im, bgImCol, bg2Col);
    VF_FIELDS(headerText, headerTextUI, countEnemyTextUI, moneyTextUI, enemyIm, moneyIm, levelIcon, enemyIcon, buttonGo,
              buttonRvGo, buttonRvSkipGo, buttonCloseGo, buttonCloseBt, buttonTextUI, buttonText);
    VF_FIELDS(lockGo, lockTextUI, lockText, floatTextOrigin);
    VF_OPERATIONS(Initialize, RefreshInfo, ButtonRefreshInfo, ActivePopUp, DeactivePanelAction, ClickButton,
                  ClickButtonRv, ClickButtonAction, EndLevel, Deactive);
    // Active is overloaded, so each version is registered by its parameter type; the bare name
    // would be ambiguous.
    type.Operation<void>("Active", &Self::Active);
    type.Operation<bool>("Active", &Self::Active);
}

void SpecialLevelManager::Validate(const Value& source) const {
    // LevelId divides by the size of the list and Current indexes into it, so neither works on an
    // empty one.
    if (levels.empty()) source.Fail("the special level needs at least one entry in levels");
}

int SpecialLevelManager::Level() const { return ConvertFormat::Truncate(levelParameter->GetSave()); }

void SpecialLevelManager::Level(int level) { levelParameter->SetSave(level); }

// The stored number keeps growing and is wrapped here: with 3 entries, number 5 gives (5 - 1) % 3
// = 1, the second entry. A stored 0 counts as 1.
int SpecialLevelManager::LevelId() const { return (std::max(Level(), 1) - 1) % static_cast<int>(levels.size()); }

vf::Level* SpecialLevelManager::GetLevel() const {
    return Ref<Node>(CoreGameLogic::coreIns->GetResource(Current().levelPath))->Get<vf::Level>();
}

bool SpecialLevelManager::IsUnlock() const { return NumberedLevel() >= specialLevelData.UnlockLevel(); }

bool SpecialLevelManager::IsActivePopUp() const {
    const int level = NumberedLevel();
    // Remembering the level of the last popup keeps it from opening twice before the same level.
    return IsUnlock() && !isActive && specialLevelData.GetShowPopUp(level) && levelActivedPopUp_ != level;
}

bool SpecialLevelManager::isActivePanel() const {
    // For an animated popup this turns false as soon as closing starts, though the panel stays
    // shown until DeactivePanelAction.
    return IsAnimated() ? panelAnim->GetBool("IsActive") : UIMenuPanel::isActivePanel();
}

void SpecialLevelManager::isActivePanel(bool value) {
    // An animated close must not hide the panel here, or its closing animation would not be seen;
    // only the flag is lowered.
    if (value || !IsAnimated()) UIMenuPanel::isActivePanel(value);
    if (IsAnimated()) panelAnim->SetBool("IsActive", value);
}

void SpecialLevelManager::isActiveButton(bool value) {
    // The button stays hidden while the special level is being played, whatever the caller asks
    // for.
    UIMenuPanel::isActiveButton(value && !isActive);
    ButtonRefreshInfo();
}

void SpecialLevelManager::Initialize() {
    levelParameter->GetSave();
    isActive = false;
    RefreshInfo();
}

void SpecialLevelManager::RefreshInfo() {
    headerTextUI->text = headerText;
    for (const Ref<Label>& label : buttonTextUI) label->text = buttonText;
    levelIcon->sprite = Current().icon;
    enemyIm->sprite = enemyIcon;
    countEnemyTextUI->text = FormatPadded(Current().enemyCount, kEnemyCountDigits);
    moneyIm->sprite = currency->parameter->icon;
    moneyTextUI->text = ConvertFormat::Number(GetReward());
    ShowEnterButton(true);
}

void SpecialLevelManager::ShowEnterButton(bool isShown) const {
    buttonGo->SetActive(false);
    // At most one of these two shows, chosen by how the panel was opened, so SetPopUpMode has to
    // run before RefreshInfo. Passing false hides both.
    buttonRvGo->SetActive(isShown && !isActivedPopUp_);
    buttonRvSkipGo->SetActive(isShown && isActivedPopUp_);
}

void SpecialLevelManager::ButtonRefreshInfo() {
    lockTextUI->text = LockNotice();
    lockGo->SetActive(!IsUnlock());
}

std::string SpecialLevelManager::LockNotice() const { return Format(lockText, specialLevelData.UnlockLevel()); }

void SpecialLevelManager::Active(bool value) {
    if (value) return OpenFromButton();
    // The panel is closed before the popup mark is cleared, because IsAnimated reads that mark;
    // the other way round a popup would vanish without its animation.
    isActivePanel(false);
    isActivedPopUp_ = false;
}

void SpecialLevelManager::OpenFromButton() {
    // Switches the animator off before the scale and colours are reset, and makes isActivePanel
    // take the plain path.
    SetPopUpMode(false);
    panelRt->node().LocalScale(Vec3(panelScale));
    bgIm->color = bgImCol;
    bg2Im->color = bg2Col;
    if (IsUnlock()) {
        Initialize();
        isActivePanel(true);
    } else {
        // While locked the panel stays shut, and a floating notice at the lock text names the
        // level needed.
        FloatText::Show(floatTextOrigin, lockTextUI->node().Position(), LockNotice());
    }
}

void SpecialLevelManager::ActivePopUp() {
    // Does not check whether the popup is due; IsActivePopUp answers that and should be asked
    // first.
    SetPopUpMode(true);
    levelActivedPopUp_ = NumberedLevel();
    ClickFeedback();
    Initialize();
    isActivePanel(true);
}

void SpecialLevelManager::SetPopUpMode(bool isPopUp) {
    isActivedPopUp_ = isPopUp;
    // The animator is optional, and without it the popup opens and closes like the plain panel.
    if (panelAnim) panelAnim->SetEnabled(isPopUp);
    buttonCloseGo->SetActive(!isPopUp);
    buttonCloseBt->interactable = !isPopUp;
}

void SpecialLevelManager::ClickButton() {
    ClickFeedback();
    ShowEnterButton(false);
    Active();
}

void SpecialLevelManager::ClickButtonRv(bool isRv) {
    if (!isRv) return ClickButtonActive(false);
    OfferRewardedVideo(*this, {.placement = rvEventName,
                               .onResult = [this](bool isRewarded) { ClickButtonAction(isRewarded); },
                               .onAccepted = [this] { ShowEnterButton(false); }});
}

void SpecialLevelManager::ClickButtonAction(bool isRewarded) {
    if (isRewarded) {
        Active();
    } else {
        ShowEnterButton(true);
    }
}

void SpecialLevelManager::Active() {
    // Set before isActiveButton is called below, since that method reads it. The popup mark is
    // left alone, so a popup still closes through its animation.
    isActive = true;
    isEnd = false;
    isActivePanel(false);
    isActiveButton(false);
    // A touch before the transition would start the numbered level, and the transition would never lift from a fight.
    GameLogic::ins->isAction = true;
    transitionUI->PlayIn(kTransitionDelay);
}

void SpecialLevelManager::EndLevel(bool isWon) {
    isEnd = true;
    // A stored 0 is played as level 1, so a win there stores 2, just as a win at 1 does. A loss
    // leaves the number as it was, and the same level is offered again.
    if (isWon) levelParameter->SetSave(std::max(Level(), 1) + 1.0);
}

}  // namespace vf

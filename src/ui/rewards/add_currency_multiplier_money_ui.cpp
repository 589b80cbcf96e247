/*
 * Ties the reward to the multiplier that the pointer last entered. SetXRv updates the texts as the
 * pointer swings; a multiplied claim goes through GetX, whose display ends in GetCurencyAction,
 * and a plain one goes there directly. _isOne and the level decide whether multiplying is free.
 */
#include "ui/rewards/add_currency_multiplier_money_ui.h"

#include "core/context/core_game_logic.h"
#include "core/parameters/parameter.h"
#include "core/text/convert_format.h"
#include "core/wallet/currency.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {
namespace {

constexpr Vec2 kAbovePointer{0, 100};

}  // namespace

VF_DESCRIBE(AddCurrencyMultiplierMoneyUI) {
    VF_FIELDS(currency, currencyIconsIm, currencyText, currencyCol, buttonTextUIs, multiplierText);
    VF_FIELDS(multiplierPanelGo, multiplierAnim, multiplierPointRt, getXGo, getXRt, getXTextUI);
    VF_OPERATIONS(SetXRv, ClickGetX, GetX, GetCurencyAction);
}

// Stays false on level 1 until the first payment; _isOne then ends the free claim even if the
// level is still 1.
bool AddCurrencyMultiplierMoneyUI::isOne() const { return _isOne || CoreGameLogic::coreIns->GetLevel() > 1; }

void AddCurrencyMultiplierMoneyUI::Active() {
    for (const Ref<Image>& image : currencyIconsIm) image->sprite = currency->parameter->icon;
    const std::string amount = ConvertFormat::ColorString(ConvertFormat::Number(addValue), currencyCol);
    currencyTextUI->text = Format(currencyText, amount);
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the direct base would write a bare number over the text.
    ClaimPanel::Active();
}

void AddCurrencyMultiplierMoneyUI::ActiveButton() {
    buttonGo->SetActive(!isOne());
    buttonRVGo->SetActive(isOne());
    multiplierAnim->speed = 1;
    if (multiplierPanelGo) multiplierPanelGo->SetActive(true);
}

void AddCurrencyMultiplierMoneyUI::SetXRv(int x) {
    // Stored first, because ShowMultiplier reads it.
    XRv = x;
    for (const Ref<Label>& label : buttonTextUIs) label->text = Format(multiplierText, MultipliedValue());
    ShowMultiplier();
}

// A stopped animation calls SetXRv no more, so XRv keeps the chosen multiplier until ActiveButton
// sets the speed back to 1.
void AddCurrencyMultiplierMoneyUI::ClickGetX(bool /*isRv*/) { multiplierAnim->speed = 0; }

void AddCurrencyMultiplierMoneyUI::GetCurrency(bool isRv) {
    if (isRv || !isOne()) {
        GetX();
    } else {
        GetCurencyAction(false);
    }
}

void AddCurrencyMultiplierMoneyUI::GetX() {
    ShowMultiplier();
    // A pointer at (40, 0) puts the display at (40, 100).
    getXRt->AnchoredPosition(multiplierPointRt->AnchoredPosition() + kAbovePointer);
    getXGo->SetActive(true);
}

void AddCurrencyMultiplierMoneyUI::GetCurencyAction(bool isRv) {
    // Worked out before _isOne is set, or the free first claim could be paid without its
    // multiplier.
    const bool isMultiplied = isRv || !isOne();
    _isOne = true;
    getXGo->SetActive(false);
    if (multiplierPanelGo) multiplierPanelGo->SetActive(false);
    PayInto(*currency, isMultiplied);
}

void AddCurrencyMultiplierMoneyUI::ShowMultiplier() const { getXTextUI->text = Concat("X", XRv); }

}  // namespace vf

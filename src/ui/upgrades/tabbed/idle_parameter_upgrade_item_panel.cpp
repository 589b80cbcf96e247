/*
 * Sells a one-off item and draws it as owned, affordable or too dear. Initialize must come first,
 * since both drawing and buying read the wallet it stores. A purchase fills the item's progress,
 * saves it and redraws.
 */
#include "ui/upgrades/tabbed/idle_parameter_upgrade_item_panel.h"

#include "core/shop/shop_parameter.h"
#include "core/text/convert_format.h"
#include "core/wallet/currency.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/system/haptics.h"
#include "ui/paint.h"

namespace vf {

VF_DESCRIBE(IdleParameterUpgradeItemPanel) {
    VF_FIELDS(parameter, price, priceTextUI, nameTextUI, panelsGo, buttonsGo, buttonBuyBgIm, buttonBuyDet1Im);
    VF_FIELDS(lockColBg, unlockColBg, lockColDet1, unlockColDet1, currency);
    VF_OPERATIONS(Initialize, RefreshInfo, ClickBuy);
}

void IdleParameterUpgradeItemPanel::Initialize(Currency* wallet) {
    currency = wallet;
    // Comes before the redraw, which takes ownership from the parameter.
    parameter->GetSave();
    RefreshInfo();
}

void IdleParameterUpgradeItemPanel::RefreshInfo() {
    const bool isOwned = parameter->isUnlock();
    for (const Ref<Node>& panel : panelsGo) panel->SetActive(isOwned);
    for (const Ref<Node>& button : buttonsGo) button->SetActive(!isOwned);
    nameTextUI->text = parameter->description;
    priceTextUI->text = ConvertFormat::Number(price);
    // An owned item stays lit however little money is left.
    const bool isLit = isOwned || isBuy();
    Paint(buttonBuyBgIm, isLit ? unlockColBg : lockColBg);
    Paint(buttonBuyDet1Im, isLit ? unlockColDet1 : lockColDet1);
}

bool IdleParameterUpgradeItemPanel::isBuy() const { return currency->Value() >= price; }

void IdleParameterUpgradeItemPanel::ClickBuy() {
    Haptics::Play(HapticPreset::Light);
    if (!isBuy()) return;
    // At a price of 99.5, a wallet of 99 is refused, while one of 100 pays 99 and keeps 1.
    currency->Value(currency->Value() - std::trunc(price));
    parameter->progress = parameter->maxProgress;
    parameter->SetSave();
    RefreshInfo();
}

}  // namespace vf

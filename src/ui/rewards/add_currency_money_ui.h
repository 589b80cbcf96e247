#pragma once

#include "ui/rewards/add_currency_unit_ui.h"

namespace vf {

/// The plain reward panel, whose multiplier is fixed in data.
class AddCurrencyMoneyUI : public AddCurrencyUnitUI {
    VF_TYPE(AddCurrencyMoneyUI, AddCurrencyUnitUI)
public:
    Ref<Currency> currency;

    void ActiveButton() override { buttonGo->SetActive(true); }
    void GetCurrency(bool isRv) override { PayInto(*currency, isRv); }
};

}  // namespace vf

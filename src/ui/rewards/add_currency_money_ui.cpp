/*
 * Lets data name the wallet that this panel pays into.
 */
#include "ui/rewards/add_currency_money_ui.h"

#include "core/wallet/currency.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(AddCurrencyMoneyUI) { VF_FIELDS(currency); }

}  // namespace vf

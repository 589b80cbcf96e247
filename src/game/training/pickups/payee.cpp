#include "game/training/pickups/payee.h"

#include "core/parameters/parameter.h"
#include "core/save/save_system.h"
#include "core/wallet/currency.h"

namespace vf {

Payee::Payee(Currency* wallet) : wallet_(wallet), storedId_(wallet ? wallet->parameter->id : "") {}

Currency* Payee::Wallet() const { return wallet_; }

void Payee::Pay(double amount) const {
    // A doomed wallet would tell listeners whose scene is half gone.
    if (wallet_ && !wallet_->node().IsDoomed()) {
        wallet_->AddValue(amount);
    } else if (!storedId_.empty()) {
        SaveSystem::ins->StoreNumber(storedId_, SaveSystem::ins->GetOrAddNumber(storedId_, 0) + amount);
    }
}

}  // namespace vf

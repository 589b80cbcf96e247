#pragma once

#include <string>

#include "engine/base/object.h"

namespace vf {

class Currency;

/// A currency that something is owed to. It can still be paid while the scene is torn down, wallet and all.
class Payee {
public:
    /// None makes a payee that takes nothing.
    explicit Payee(Currency* wallet = nullptr);

    /// None once it has gone with its scene.
    Currency* Wallet() const;
    void Pay(double amount) const;

private:
    Ref<Currency> wallet_;
    std::string storedId_;
};

}  // namespace vf

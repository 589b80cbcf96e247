#pragma once

#include "ui/rewards/claim_panel.h"

namespace vf {

class Currency;

/// The reward at the end of a level: `addValue` for a tap, or `XRv` times as much for a video.
class AddCurrencyUnitUI : public ClaimPanel {
    VF_TYPE(AddCurrencyUnitUI, ClaimPanel)
public:
    int addValue = 0;
    int XRv = 1;
    Event<> onPreDeactive;       ///< The panel starts to close.
    Event<> OnEndAddValueEvent;  ///< The last coin has reached the wallet.
    Event<> onReset;             ///< A video earned nothing.

    /// Drops the fraction.
    void SetAddValue(double value);
    void Active() override;
    void Deactive() override;
    void ClickButton(bool isRv);
    void ClickButtonEvent(bool isWatched);

protected:
    double MultipliedValue() const { return static_cast<double>(addValue) * XRv; }
    /// Closes the panel and sends the coins on their way.
    void PayInto(Currency& wallet, bool isMultiplied);
};

}  // namespace vf

#pragma once

#include "ui/rewards/add_currency_unit_ui.h"

namespace vf {

class Image;

/// The reward panel whose multiplier is wherever the player stops a swinging pointer.
/// The first claim on level 1 is multiplied for free, to show how it works.
class AddCurrencyMultiplierMoneyUI : public AddCurrencyUnitUI {
    VF_TYPE(AddCurrencyMultiplierMoneyUI, AddCurrencyUnitUI)
public:
    Ref<Currency> currency;
    std::vector<Ref<Image>> currencyIconsIm;
    std::string currencyText = "{0}";  ///< {0} is the amount, in `currencyCol`.
    Color currencyCol;
    std::vector<Ref<Label>> buttonTextUIs;
    std::string multiplierText = "{0}";  ///< For those; {0} is the multiplied amount.

    Ref<Node> multiplierPanelGo;   ///< The row of multipliers. Optional.
    Ref<Animator> multiplierAnim;  ///< Swings the pointer, and calls SetXRv as it enters each multiplier.
    Ref<UiRect> multiplierPointRt;
    Ref<Node> getXGo;  ///< Shows off the multiplier reached; its animation ends in GetCurencyAction.
    Ref<UiRect> getXRt;
    Ref<Label> getXTextUI;

    /// Whether the multiplier costs a video.
    bool isOne() const;

    void Active() override;
    void ActiveButton() override;
    void GetCurrency(bool isRv) override;
    void SetXRv(int x);
    /// Stops the pointer.
    void ClickGetX(bool isRv);
    void GetX();
    void GetCurencyAction(bool isRv);

private:
    void ShowMultiplier() const;

    bool _isOne = false;
};

}  // namespace vf

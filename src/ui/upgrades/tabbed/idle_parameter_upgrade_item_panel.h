#pragma once

#include "engine/scene/component.h"

namespace vf {

class Currency;
class Image;
class Label;
class ShopParameter;

/// Sells one item, once, for a fixed price.
class IdleParameterUpgradeItemPanel : public Component {
    VF_TYPE(IdleParameterUpgradeItemPanel, Component)
public:
    Ref<ShopParameter> parameter;
    float price = 0;  ///< The player must have all of it, and pays its whole part.
    Ref<Label> priceTextUI, nameTextUI;
    std::vector<Ref<Node>> panelsGo;   ///< Shown once it is bought.
    std::vector<Ref<Node>> buttonsGo;  ///< Hidden once it is bought.
    std::vector<Ref<Image>> buttonBuyBgIm, buttonBuyDet1Im;
    Color lockColBg, unlockColBg;
    Color lockColDet1, unlockColDet1;
    Ref<Currency> currency;

    void Initialize(Currency* wallet);
    void RefreshInfo();
    bool isBuy() const;
    void ClickBuy();
};

}  // namespace vf

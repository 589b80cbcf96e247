#pragma once

#include "engine/scene/component.h"

namespace vf {

class Currency;
class Image;
class Label;
class Texture;

/// Hands over the gift of a returning player, and removes itself when the coins have reached the wallet.
class WelcomeBackPanel : public Component {
    VF_TYPE(WelcomeBackPanel, Component)
public:
    Ref<Image> iconIm;
    Ref<Label> headerTextUI, parameterTextUI, parameterValueTextUI;
    Ref<Node> parameterValueGo;
    Ref<Node> buttonPanelGo;

    /// `onPaid` may be empty.
    void Initialize(const std::string& header, const std::string& statText, Texture* icon, double amount,
                    Currency& wallet, std::function<void()> onPaid);
    /// The amount is the same either way.
    void ClickCollectButton(bool isRv);
    void DeactiveAction();
    void Destroy() { node().Destroy(); }

private:
    double value_ = 0;
    Ref<Currency> currency_;
    std::function<void()> onPaid_;
};

}  // namespace vf

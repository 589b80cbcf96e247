/*
 * Shows the gift and pays it into the wallet on a click. Initialize must run first, since it
 * stores the amount, the wallet and the callback that the click uses. The click starts the
 * wallet's animation, and the end of that reports the payment and then removes the panel.
 */
#include "game/welcome/welcome_back_panel.h"

#include "core/sound/button_feedback.h"
#include "core/text/convert_format.h"
#include "core/wallet/currency.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf {

VF_DESCRIBE(WelcomeBackPanel) {
    VF_FIELDS(iconIm, headerTextUI, parameterTextUI, parameterValueTextUI, parameterValueGo, buttonPanelGo);
    VF_OPERATIONS(ClickCollectButton, DeactiveAction, Destroy);
}

void WelcomeBackPanel::Initialize(const std::string& header, const std::string& statText, Texture* icon, double amount,
                                  Currency& wallet, std::function<void()> onPaid) {
    headerTextUI->text = header;
    parameterTextUI->text = statText;
    parameterValueTextUI->text = ConvertFormat::Number(amount);
    iconIm->sprite = icon;
    value_ = amount;
    currency_ = &wallet;
    onPaid_ = std::move(onPaid);
    buttonPanelGo->SetActive(true);
}

void WelcomeBackPanel::ClickCollectButton(bool /*isRv*/) {
    ClickFeedback();
    // Hidden before the payment starts, so that a second click cannot pay again.
    buttonPanelGo->SetActive(false);
    parameterValueGo->SetActive(false);
    // Set before AddValueAnim, so the handler is in place however soon the animation ends. It
    // holds its own copy of onPaid, which therefore runs even if the panel has gone.
    currency_->SetEndAddValueHandler([self = Ref<WelcomeBackPanel>(this), onPaid = onPaid_] {
        if (onPaid) onPaid();
        if (self) self->DeactiveAction();
    });
    currency_->AddValueAnim(value_);
}

void WelcomeBackPanel::DeactiveAction() {
    node().SetActive(false);
    Destroy();
}

}  // namespace vf

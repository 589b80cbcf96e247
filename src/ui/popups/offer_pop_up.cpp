/*
 * Holds the shared workings of the offer popups: the content, the open flag and two stored
 * handlers. A derived popup sets content and handlers, then calls Answer and ReportClosed when the
 * player has chosen and the popup has closed.
 */
#include "ui/popups/offer_pop_up.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf {

VF_DESCRIBE(OfferPopUp) {
    VF_FIELDS(anim, iconIm, headerTextUI, infoTextUI, rvEventName);
    VF_OPERATIONS(Deactive, DeactiveAction, Destroy);
    type.Operation<bool>("IsActivePanel", [](Self& popUp, bool isActive) { popUp.IsActivePanel(isActive); });
}

// False as soon as closing begins, although the node is still active.
bool OfferPopUp::IsActivePanel() const { return node().IsActiveSelf() && anim->GetBool("IsActive"); }

void OfferPopUp::IsActivePanel(bool isActive) {
    if (isActive) node().SetActive(true);
    anim->SetBool("IsActive", isActive);
}

void OfferPopUp::SetContent(const std::string& header, const std::string& info, Texture* icon) const {
    headerTextUI->text = header;
    infoTextUI->text = info;
    iconIm->sprite = icon;
}

void OfferPopUp::SetHandlers(AnswerHandler onAnswer, CloseHandler onClosed) {
    if (onAnswer) OnClickButtonHandler = std::move(onAnswer);
    if (onClosed) OnDeactiveHandler = std::move(onClosed);
}

void OfferPopUp::Answer(bool isAccepted) {
    // Taken out before the call, so a second answer does nothing and handlers set during the call
    // are kept.
    if (const auto handler = std::exchange(OnClickButtonHandler, {})) handler(isAccepted);
}

void OfferPopUp::ReportClosed() {
    if (const auto handler = std::exchange(OnDeactiveHandler, {})) handler();
}

}  // namespace vf

/*
 * Opens and closes the panel through one animator flag and switches the nodes of its two buttons.
 */
#include "ui/rewards/claim_panel.h"

#include "engine/animation/animator.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(ClaimPanel) {
    VF_FIELDS(panelAnim, currencyTextUI, currencyRt, nameAction, buttonGo, buttonRVGo, onDeactive);
    VF_OPERATIONS(Active, ActiveButton, GetCurrency, Deactive, DeactiveAction);
}

void ClaimPanel::Active() { panelAnim->SetBool("isActive", true); }

// Only clears the flag; onDeactive waits until the closing animation calls DeactiveAction.
void ClaimPanel::Deactive() { panelAnim->SetBool("isActive", false); }

void ClaimPanel::HideButtons() const {
    buttonGo->SetActive(false);
    buttonRVGo->SetActive(false);
}

void ClaimPanel::OfferVideoAgain() const {
    buttonGo->SetActive(false);
    buttonRVGo->SetActive(true);
}

}  // namespace vf

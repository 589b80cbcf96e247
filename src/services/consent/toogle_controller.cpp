/*
 * A tap or an outside call ends in Set, which flips the state at once and lets a routine slide the
 * knob after it. The background takes its new colour only when the knob arrives. A tap on an "all"
 * switch also passes its state to the list held by the view above it.
 */
#include "services/consent/toogle_controller.h"

#include "engine/canvas/image.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "services/consent/gdpr_view.h"
#include "services/slide.h"

namespace vf::Quillo {
namespace {

constexpr float kKnobTravel = 94;  ///< Canvas units to either side.
constexpr float kKnobSlideSeconds = 0.15f;

}  // namespace

VF_DESCRIBE(ToogleController) {
    VF_FIELDS(toogleType, toogleBG, toogleToMove, enabledColor, disabledColor);
    VF_OPERATIONS(Set);
}

void ToogleController::Set(bool isOn) {
    isEnabled = isOn;
    // A slide still under way would pull the knob towards the old side.
    StopAllRoutines();
    StartRoutine(MoveKnob());
}

void ToogleController::Started() {
    isEnabled = true;
    ShowAtRest();
}

void ToogleController::OnPointerClick(const Pointer&) {
    Set(!isEnabled);
    Log(node().Parent()->Name());
    const bool isPartners = toogleType == ToogleType::EnableAllPartners;
    if (!isPartners && toogleType != ToogleType::EnableAllPurposes) return;
    const Ref<GDPRView> view = node().GetInParents<GDPRView>();
    // Set rather than a click, so the others take this state instead of flipping their own.
    for (ToogleController* other : isPartners ? view->partnersToogles : view->purposesToogles) other->Set(isEnabled);
}

Routine ToogleController::MoveKnob() {
    co_await Slide(toogleToMove, KnobRest(), kKnobSlideSeconds);
    ShowAtRest();
}

void ToogleController::ShowAtRest() {
    toogleToMove->AnchoredPosition(KnobRest());
    toogleBG->color = isEnabled ? enabledColor : disabledColor;
}

Vec2 ToogleController::KnobRest() const {
    return {isEnabled ? kKnobTravel : -kKnobTravel, toogleToMove->AnchoredPosition().y};
}

}  // namespace vf::Quillo

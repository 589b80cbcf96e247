/*
 * Fires the animator's triggers, at once or through After when a delay is given, and runs a stored
 * action when EndAction is called.
 */
#include "ui/screens/transition_ui.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(TransitionUI) {
    VF_FIELDS(anim);
    VF_OPERATIONS(EndAction);
    type.Operation<void>("Play", &TransitionUI::Play);
    type.Operation<float>("Play", &TransitionUI::Play);
    type.Operation<void>("PlayIn", &TransitionUI::PlayIn);
    type.Operation<float>("PlayIn", &TransitionUI::PlayIn);
    type.Operation<void>("PlayOut", &TransitionUI::PlayOut);
    type.Operation<float>("PlayOut", &TransitionUI::PlayOut);
}

void TransitionUI::Play() { anim->SetTrigger("Transition1"); }

void TransitionUI::PlayIn() { anim->SetTrigger("InTransition1"); }

void TransitionUI::PlayOut() { anim->SetTrigger("OutTransition1"); }

void TransitionUI::EndAction() {
    // The action is taken out before it runs, so it may set a successor, and a second call finds
    // nothing to run.
    if (const auto onEnd = std::exchange(onEnd_, {})) onEnd();
}

Routine TransitionUI::After(float delay, void (TransitionUI::*play)()) {
    co_await Seconds{delay};
    (this->*play)();
}

}  // namespace vf

/*
 * Switches a body between limp and standing, driven by the ragdoll flag. Raising the flag makes it
 * limp; clearing it starts a countdown that ends with the body standing, unless it dies first.
 */
#include "combat/health/knock_down.h"

#include "combat/body/face.h"
#include "combat/body/ragdol_manager.h"
#include "combat/health/mob_parameter.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(KnockDown) {
    VF_FIELDS(mobParameter, ragdolManager, face, unconsciousTime, onUnconsciousExit);
    VF_OPERATIONS(ActiveUnconscious);
}

VF_DESCRIBE(Unconscious) {}

void KnockDown::ActiveUnconscious(bool isOn) {
    const bool isAlive = mobParameter->isLive();
    if (isOn && isAlive && face) face->SetFace(TypeFace::Crying);
    // A dead body is made limp even when the flag is cleared, so it never gets a countdown.
    if (isOn || !isAlive) {
        ragdolManager->ActiveRagdol(true);
        return;
    }
    // A countdown already running reads this field, so another hit makes it begin again without a
    // second routine.
    currentUnconsciousTime = 0;
    if (mobParameter->isUnconscious && timer_.IsRunning()) return;
    timer_.Stop();
    timer_ = StartRoutine(UnconsciousTimer());
}

Routine KnockDown::UnconsciousTimer() {
    mobParameter->isUnconscious = true;
    while (mobParameter->isUnconscious && mobParameter->isLive()) {
        if (!mobParameter->isRagdol()) {
            currentUnconsciousTime += Time::Delta() * Time::Scale();
            if (currentUnconsciousTime >= unconsciousTime) {
                ragdolManager->ActiveRagdol(false);
                mobParameter->isUnconscious = false;
                onUnconsciousExit.Invoke();
                co_return;
            }
        }
        co_await NextFrame{};
    }
    // Reached by death or by someone clearing the flag: the ragdoll stays as it is and
    // `onUnconsciousExit` is not raised.
    mobParameter->isUnconscious = false;
}

}  // namespace vf

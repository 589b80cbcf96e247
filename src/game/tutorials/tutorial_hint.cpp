/*
 * Keeps one restartable wait that ends by showing the hint. Starting and stopping both hide the
 * hint first, and each change goes through IsActive, which ignores it while the stored switch is
 * off.
 */
#include "game/tutorials/tutorial_hint.h"

#include "core/parameters/parameter_data.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(TutorialHint) {
    VF_FIELDS(parameterData, hintGo, timerToActive);
    VF_OPERATIONS(ActiveTimer, DeactiveTimer);
    type.Operation<bool>("IsUnlock", [](Self& hint, bool isUnlocked) { hint.IsUnlock(isUnlocked); });
    type.Operation<bool>("IsActive", [](Self& hint, bool isActive) { hint.IsActive(isActive); });
}

bool TutorialHint::IsUnlock() const { return parameterData->GetSave() >= 1; }

void TutorialHint::IsUnlock(bool isUnlocked) { parameterData->SetSave(isUnlocked ? 1 : 0); }

void TutorialHint::IsActive(bool isActive) {
    if (!IsUnlock()) return;
    _isActive = isActive;
    hintGo->SetActive(isActive);
}

void TutorialHint::ActiveTimer() {
    // Ends the earlier wait, so that two never run together and the full time counts again.
    DeactiveTimer();
    timer_ = StartRoutine(Timer());
}

void TutorialHint::DeactiveTimer() {
    timer_.Stop();
    IsActive(false);
}

Routine TutorialHint::Timer() {
    co_await Seconds{timerToActive};
    IsActive(true);
}

}  // namespace vf

/*
 * Tells from saved flags whether a tutorial is due: its own must be below 1, and the unlocking
 * one, if given, at least 1.
 */
#include "game/tutorials/tutorial.h"

#include "core/parameters/parameter.h"
#include "engine/data/describe.h"
#include "game/levels/arena.h"

namespace vf {

VF_DESCRIBE(Tutorial) {
    VF_FIELDS(parameter, level, unlockedParameter);
    VF_OPERATIONS(Done);
}

bool Tutorial::isActivation() const {
    const bool isDone = parameter->GetSave() >= 1;
    const bool isUnlocked = !unlockedParameter || unlockedParameter->GetSave() >= 1;
    return !isDone && isUnlocked;
}

void Tutorial::Done() { parameter->value = 1; }

}  // namespace vf

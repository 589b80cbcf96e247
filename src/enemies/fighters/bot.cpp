/*
 * Extends the copying of tuning between preset and fighter with the fixed-aim part.
 */
#include "enemies/fighters/bot.h"

#include "enemies/fighters/behavior_fields.h"

namespace vf {

VF_DESCRIBE(Bot) { DescribeFixedAim(type); }

VF_DESCRIBE(EnemyCharacter) {}

void Bot::TakeTuning(const EnemyBehaviorData& preset) {
    PresetFighter::TakeTuning(preset);
    // The qualified call copies just the FixedAimTuning part; the base call above handles the
    // rest.
    FixedAimTuning::operator=(preset);
}

void Bot::GiveTuning(EnemyBehaviorData& preset) const {
    PresetFighter::GiveTuning(preset);
    preset.FixedAimTuning::operator=(*this);
}

void Bot::Destroyed() {
    GetOnDeadHandler().RemoveAll();
    PresetFighter::Destroyed();
}

}  // namespace vf

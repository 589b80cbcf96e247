#pragma once

#include "enemies/fighters/preset_fighter.h"

namespace vf {

/// The usual AI fighter. Its aim can freeze part of the way through a charge, which gives the player time to get away.
class Bot : public PresetFighter, public FixedAimTuning {
    VF_TYPE(Bot, PresetFighter)
public:
    const FixedAimTuning* FixedAim() const override { return this; }

protected:
    void TakeTuning(const EnemyBehaviorData& preset) override;
    void GiveTuning(EnemyBehaviorData& preset) const override;
    void Destroyed() override;
};

/// The AI fighter that tracks the player until the moment it fires.
class EnemyCharacter : public PresetFighter {
    VF_TYPE(EnemyCharacter, PresetFighter)
};

}  // namespace vf

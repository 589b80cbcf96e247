#pragma once

#include "combat/fighters/character2.h"

namespace vf {

/// The player's fighter in training. Its first touch starts the level and its death loses it.
class TrainingPlayer : public Character2 {
    VF_TYPE(TrainingPlayer, Character2)
public:
    /// Bound to the joystick's press.
    void StartAction();
    void Dead() override;
};

}  // namespace vf

#pragma once

#include <functional>

#include "engine/data/declare.h"

namespace vf {

enum class HapticPreset { Selection, Success, Warning, Failure, Light, Medium, Heavy };
VF_ENUM(HapticPreset, Selection, Success, Warning, Failure, Light, Medium, Heavy)

/// How a preset drives a pair of rumble motors.
struct Rumble {
    float low = 0;   ///< The heavy motor, 0 to 1.
    float high = 0;  ///< The light motor, 0 to 1.
    float seconds = 0;
};

Rumble RumbleOf(HapticPreset preset);

/// The pulses that the player feels, behind the haptics setting. The world holds the state.
class Haptics {
public:
    bool enabled = true;
    /// Set by whoever runs the world, where something can vibrate.
    std::function<void(HapticPreset)> motor;

    static void Play(HapticPreset preset);
};

}  // namespace vf

/*
 * Maps presets to motor strengths and durations, and hands a requested preset to the motor
 * function of the current world.
 */
#include "engine/system/haptics.h"

#include "engine/scene/world.h"

namespace vf {

Rumble RumbleOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return {0, 0.3f, 0.02f};
        case HapticPreset::Success:
            return {0.2f, 0.7f, 0.14f};
        case HapticPreset::Warning:
            return {0.5f, 0.3f, 0.18f};
        case HapticPreset::Failure:
            return {0.8f, 0.2f, 0.3f};
        case HapticPreset::Light:
            return {0.1f, 0.35f, 0.04f};
        case HapticPreset::Medium:
            return {0.45f, 0.5f, 0.08f};
        case HapticPreset::Heavy:
            return {1, 0.8f, 0.16f};
    }
    // Reached only by a value outside the enumeration, which gives a rumble of no strength and no
    // length.
    return {};
}

void Haptics::Play(HapticPreset preset) {
    const auto& haptics = World::Current().Get<Haptics>();
    // Calling an empty std::function throws, so a world without a motor is tested for first.
    if (haptics.enabled && haptics.motor) haptics.motor(preset);
}

}  // namespace vf

/*
 * Opens the first haptic device, or failing that the first joystick, and plays a Rumble on
 * whichever it got.
 */
#include "engine/system/rumble_motor.h"

#include <SDL.h>

#include <algorithm>

namespace vf {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK;

}  // namespace

RumbleMotor::RumbleMotor() {
    if (SDL_InitSubSystem(kSubsystems) != 0) return;
    if (SDL_NumHaptics() > 0) motor_ = SDL_HapticOpen(0);
    // A device that cannot do simple rumble stays in motor_ so that the destructor closes it,
    // which is why Play looks at controller_ first.
    if (motor_ && SDL_HapticRumbleInit(motor_) == 0) return;
    if (SDL_NumJoysticks() > 0) controller_ = SDL_JoystickOpen(0);
}

RumbleMotor::~RumbleMotor() {
    if (motor_) SDL_HapticClose(motor_);
    if (controller_) SDL_JoystickClose(controller_);
    SDL_QuitSubSystem(kSubsystems);
}

void RumbleMotor::Play(const Rumble& rumble) const {
    const auto milliseconds = static_cast<Uint32>(rumble.seconds * 1000);
    if (controller_) {
        // Scales 0 to 1 onto 0 to 65535; a strength above 1 would not fit.
        SDL_JoystickRumble(controller_, static_cast<Uint16>(rumble.low * SDL_MAX_UINT16),
                           static_cast<Uint16>(rumble.high * SDL_MAX_UINT16), milliseconds);
    } else if (motor_) {
        // This call takes a single strength, so the stronger one counts: 0.2 and 0.7 play at 0.7.
        SDL_HapticRumblePlay(motor_, std::max(rumble.low, rumble.high), milliseconds);
    }
}

}  // namespace vf

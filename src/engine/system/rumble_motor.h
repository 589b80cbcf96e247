#pragma once

#include "engine/system/haptics.h"

struct _SDL_Haptic;
struct _SDL_Joystick;

namespace vf {

/// Whatever can vibrate when the game starts: the device's own motor, or else the first game controller's.
class RumbleMotor {
public:
    RumbleMotor();
    RumbleMotor(const RumbleMotor&) = delete;
    RumbleMotor& operator=(const RumbleMotor&) = delete;
    ~RumbleMotor();

    /// Does nothing where nothing can vibrate.
    void Play(const Rumble& rumble) const;

private:
    _SDL_Haptic* motor_ = nullptr;
    _SDL_Joystick* controller_ = nullptr;
};

}  // namespace vf

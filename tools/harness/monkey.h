#pragma once

#include "harness/headless_game.h"

namespace vf {

/// Abuses the game at random: taps, drags and holds anywhere, on uneven frames, while the window changes size,
/// loses focus or is closed, and adverts fail.
class Monkey {
public:
    Monkey(HeadlessGame& game, uint64_t seed) : game_(game), random_(seed) {}

    /// Leaves the game wherever it has got to, with the finger lifted and adverts working.
    void Play(double seconds);

private:
    void Act();
    void TapButton();
    void TapAnywhere();
    void Drag();
    void TapWithSecondFinger();
    void Idle();
    void Resize();
    void LookAway();
    void BreakAdverts();
    void Restart();

    void Wait(float seconds);
    Vec2 AnyPoint();

    HeadlessGame& game_;
    Random random_;
    double played_ = 0;
};

}  // namespace vf

#pragma once

#include <cstdint>

namespace vf {

/// The current world's clock. Game time runs at the time scale; real time does not.
class Time {
public:
    /// Real seconds between physics steps.
    static constexpr float kPhysicsStep = 0.02f;
    /// A longer frame counts as this many real seconds: many easings diverge on a long one.
    static constexpr float kLongestFrame = 0.05f;

    /// Game seconds that this frame covers; inside a physics step, that the step covers.
    static float Delta();
    /// Like Delta, in real seconds.
    static float RealDelta();
    /// Game seconds of a physics step: kPhysicsStep times the scale.
    static float FixedDelta();
    /// Game seconds since the world began.
    static double Now();
    static double RealNow();
    static uint64_t Frame();

    static float Scale();
    /// Delta follows from the next frame. A negative scale counts as 0.
    static void Scale(float scale);

    /// The local date and time, as seconds since 1 January 1970.
    static double Calendar();
};

/// The state behind Time, advanced by the world.
struct Clock {
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    uint64_t frame = 0;
    uint64_t physicsSteps = 0;  ///< Counts the running step too.
    float stepFraction = 0;     ///< How far the frame has got from the last physics step towards the next.
    bool inPhysicsStep = false;
};

}  // namespace vf

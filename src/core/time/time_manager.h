#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Slows the world while the player aims, on big hits and at the end of a level. Owns the global time scale.
/// Charging, aiming and the camera keep their full pace by stepping with GetDeltaTime().
class TimeManager : public Component {
    VF_TYPE(TimeManager, Component)
public:
    static inline Ref<TimeManager> ins;

    float slowMoTime = 1;  ///< Real seconds that a timed slow motion lasts. Long ones make every hit drag.

    /// The scale belongs to the world, so it survives a change of scene.
    static float TimeScale() { return Time::Scale(); }
    static void TimeScale(float scale) { Time::Scale(scale); }

    /// The factor that undoes slow motion: 10 at a scale of 0.1. It is 1 at normal speed, above it, and at a
    /// standstill.
    static float speedAnimTimeScale();
    /// The time of this frame or physics step, as if there were no slow motion.
    static float GetDeltaTime();
    static float GetFixedDeltaTime();

    /// Slows to `value` for `slowMoTime`, then returns to normal. A call during one only makes that one last longer.
    void SetSlowMo(float value);
    /// Ramps to `value` over `timeAnim` real seconds and stays there. Ends a timed slow motion.
    void SetSlowMo(float value, float timeAnim);

    bool isSlowMoTimer() const { return hold_.IsRunning(); }
    bool isAnimSlowMo() const { return ramp_.IsRunning(); }

private:
    void Created() override { ins = this; }
    void StartRamp(float target, float seconds);
    Routine Ramp(float target, float seconds);
    Routine Hold(float scale);

    RoutineHandle ramp_;
    RoutineHandle hold_;
    float heldSeconds_ = 0;
};

}  // namespace vf

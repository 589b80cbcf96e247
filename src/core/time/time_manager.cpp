/*
 * Moves the time scale with two routines: Ramp slides it to a target, and Hold ramps to the slow
 * scale, waits out slowMoTime and ramps back to 1. Both count GetDeltaTime, which slow motion does
 * not shorten. StartRamp stops the previous ramp, so two never write the scale at once.
 */
#include "core/time/time_manager.h"

#include "engine/data/describe.h"

namespace vf {
namespace {

constexpr float kSlowDownSeconds = 0.1f;
constexpr float kSpeedUpSeconds = 0.25f;
constexpr float kStandstill = 1e-6f;

// A scale of 0.2 counts as 1, and a scale of 3 stays 3.
float FastForward() { return std::max(Time::Scale(), 1.0f); }

}  // namespace

VF_DESCRIBE(TimeManager) {
    VF_FIELDS(slowMoTime);
    type.Operation<float>("SetSlowMo", &TimeManager::SetSlowMo);
    type.Operation<float>("TimeScale", [](TimeManager&, float scale) { TimeScale(scale); });
}

// The factor undoes slow motion: 0.25 gives 4, while 2 is clamped and gives 1. Near 0 it is 1,
// which avoids dividing by zero.
float TimeManager::speedAnimTimeScale() { return TimeScale() < kStandstill ? 1 : 1 / Clamp01(TimeScale()); }

// Not the scaled delta times the factor: the scale may have changed since this frame's delta was taken.
float TimeManager::GetDeltaTime() { return Time::RealDelta() * FastForward(); }

float TimeManager::GetFixedDeltaTime() { return Time::kPhysicsStep * FastForward(); }

void TimeManager::SetSlowMo(float value) {
    // During a hold this only restarts the count; the new value is not used.
    heldSeconds_ = 0;
    if (!isSlowMoTimer()) hold_ = StartRoutine(Hold(value));
}

void TimeManager::SetSlowMo(float value, float timeAnim) {
    // Otherwise the hold's closing ramp to 1 would replace this one.
    hold_.Stop();
    StartRamp(value, timeAnim);
}

void TimeManager::StartRamp(float target, float seconds) {
    ramp_.Stop();
    ramp_ = StartRoutine(Ramp(target, seconds));
}

Routine TimeManager::Ramp(float target, float seconds) {
    const float start = TimeScale();
    // With `seconds` at 0 the loop is skipped and the target applies at once, without a division.
    for (float elapsed = GetDeltaTime(); elapsed < seconds; elapsed += GetDeltaTime()) {
        TimeScale(Lerp(start, target, elapsed / seconds));
        co_await NextFrame{};
    }
    TimeScale(target);
}

Routine TimeManager::Hold(float scale) {
    // The ramp runs alongside the count, so its time is part of slowMoTime.
    StartRamp(scale, kSlowDownSeconds);
    while (heldSeconds_ < slowMoTime) {
        heldSeconds_ += GetDeltaTime();
        co_await NextFrame{};
    }
    StartRamp(1, kSpeedUpSeconds);
}

}  // namespace vf

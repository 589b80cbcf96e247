/*
 * Reads and sets the current world's clock, so each call throws while no world exists. Inside a
 * physics step the deltas report the step's length instead of the frame's.
 */
#include "engine/scene/time.h"

#include "engine/scene/world.h"

namespace vf {
namespace {

Clock& CurrentClock() { return World::Current().GetClock(); }

}  // namespace

float Time::Delta() { return CurrentClock().inPhysicsStep ? FixedDelta() : CurrentClock().delta; }
float Time::RealDelta() { return CurrentClock().inPhysicsStep ? kPhysicsStep : CurrentClock().realDelta; }
float Time::FixedDelta() { return kPhysicsStep * Scale(); }
double Time::Now() { return CurrentClock().now; }
double Time::RealNow() { return CurrentClock().realNow; }
uint64_t Time::Frame() { return CurrentClock().frame; }
float Time::Scale() { return CurrentClock().scale; }
// FixedDelta changes at once, while Delta keeps the product that World::Step worked out for this
// frame.
void Time::Scale(float scale) { CurrentClock().scale = Clamp(scale, 0, 100); }

double Time::Calendar() {
    const Surroundings& surroundings = World::Current().GetSurroundings();
    return surroundings.calendar ? surroundings.calendar() : surroundings.startDate + RealNow();
}

}  // namespace vf

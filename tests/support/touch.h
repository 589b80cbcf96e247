#pragma once

#include "engine/input/pointer_input.h"
#include "support/test_world.h"

namespace vf {

/// The middle of a node's rectangle, in pixels.
Vec2 ScreenCenter(const Node& node);

/// Queues one event of a finger and runs the frame that delivers it.
void Touch(const TestWorld& world, PointerPhase phase, Vec2 position, int finger = 0);
/// Presses and releases, a frame each.
void Tap(const TestWorld& world, Vec2 position);
/// Taps where a node is, and so reaches whatever lies on top there.
void Tap(const TestWorld& world, const Node& node);

}  // namespace vf

#pragma once

#include "engine/base/math.h"

namespace vf {

class Node;

/// Turns the parent and the grandparent of `end`, such as a forearm and an upper arm, so that `end` comes as close
/// to `goal` as their lengths allow. The joint keeps bending the way it does.
void ReachFor(Node& end, Vec3 goal);

}  // namespace vf

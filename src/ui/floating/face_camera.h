#pragma once

#include "engine/scene/node.h"

namespace vf {

/// The way that is up for the scene's player, which round a planet is not the world's.
Vec3 PlayerUp();

/// Puts a sign at a point of the world, upright for the player and turned to the camera. With a `distance` above 0
/// it goes that many metres from the camera on the line to the point.
void PlaceFacingCamera(Node& sign, Vec3 point, float distance);

}  // namespace vf

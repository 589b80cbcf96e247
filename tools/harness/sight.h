#pragma once

#include <optional>

#include "engine/base/math.h"

namespace vf {

class MobParameter;
class UiRect;

// What a player can tell of the enemies of a main-scene fight from the screen alone.

/// Whether the body's chest is inside the camera's view.
bool IsOnScreen(const MobParameter& body);
/// The marker on the screen's edge that points at an enemy of the current level, if it is shown.
const UiRect* MarkerOf(const MobParameter& body);
bool IsOnScreenOrMarked(const MobParameter& body);
/// Screen pixels: where the body is seen, or where its marker is; nothing for an enemy that the screen does not show.
std::optional<Vec2> ScreenPointOf(const MobParameter& body);

}  // namespace vf

#pragma once

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/scene/routine.h"

namespace vf {
class UiRect;
}

namespace vf::Quillo {

/// Moves a rectangle from where it is to `target` over some game time, ending exactly there.
/// `ease` bends the progress; without it the pace is even.
Routine Slide(Ref<UiRect> rect, Vec2 target, float seconds, float (*ease)(float) = nullptr);

}  // namespace vf::Quillo

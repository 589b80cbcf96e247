#pragma once

#include "engine/base/math.h"
#include "engine/data/declare.h"

namespace vf {

/// A point of a rectangle as shares of its width and height, from the bottom left.
/// Data writes `[x, y]` or a name: Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight.
struct Alignment {
    Vec2 share{0.5f};
};

/// The part of its parent that a rectangle holds on to: a point, or a span that it stretches with.
/// Data writes an Alignment, `[left, bottom, right, top]`, Fill, a strip across (FillTop, FillMiddle, FillBottom)
/// or a strip down (FillLeft, FillCenter, FillRight).
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchor At(Vec2 share) { return {share, share}; }
};

void ReadValue(const Value& value, Loader& loader, Alignment& alignment);
void ReadValue(const Value& value, Loader& loader, Anchor& anchor);

}  // namespace vf

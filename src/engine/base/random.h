#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace vf {

/// A small seeded generator that gives the same numbers on every platform.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state_(seed) {}

    uint64_t Next();
    /// In [0, 1).
    float Value();
    float Range(float min, float max);
    /// Excludes `max`; gives `min` when the range is empty.
    int Range(int min, int max);
    /// True when a draw from 1 to 100 is at most `percent`.
    bool Chance(int percent) { return Range(1, 101) <= percent; }
    Vec2 InsideCircle();
    Vec3 OnSphere();

private:
    uint64_t state_;
};

}  // namespace vf

#pragma once

#include "engine/base/math.h"
#include "engine/data/declare.h"

// Tuning values that vary. Both bounds are included, and data writes a range as [min, max].

namespace vf::Vantor {

struct FloatRange {
    float min = 0;
    float max = 0;

    float RandomValue() const;
    /// The value this fraction of the way from `min` to `max`; never beyond them.
    float GetValue(float fraction) const { return Lerp(min, max, fraction); }
    float GetInverseValue(float value) const { return InverseLerp(min, max, value); }

    VF_RECORD(min, max)
};

struct IntRange {
    int min = 0;
    int max = 0;

    int RandomValue() const;
    /// Like FloatRange's, cut to a whole number.
    int GetValue(float fraction) const;
    /// 0 below `max`, and 1 from there on.
    int GetInverseValue(float value) const;

    VF_RECORD(min, max)
};

struct Vector2Range {
    Vec2 min;
    Vec2 max;

    /// A point on the line between the two corners, not anywhere in their box.
    Vec2 RandomValue() const;

    VF_RECORD(min, max)
};

struct Vector3Range {
    Vec3 min;
    Vec3 max;

    /// A point on the line between the two corners, not anywhere in their box.
    Vec3 RandomValue() const;

    VF_RECORD(min, max)
};

}  // namespace vf::Vantor

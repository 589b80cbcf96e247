#pragma once

#include <vector>

#include "engine/base/math.h"

namespace vf {

class Loader;
class Value;

/// A number that changes along a line of keys, holding its end values beyond them.
/// In data: a constant, `[[time, value], ...]` for straight segments, or `{smooth: [[time, value], ...]}`.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
    };

    std::vector<Key> keys;  ///< In rising order of time. Without keys the curve is 0.
    bool smooth = false;    ///< Rounds the corners without overshooting a key.

    static Curve Constant(float value) { return {{{0, value}}}; }
    static Curve Linear(float from, float to) { return {{{0, from}, {1, to}}}; }

    float Evaluate(float time) const;
};

/// A colour that changes from 0 to 1. In data: one colour, or `[[time, colour], ...]`.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys;  ///< In rising order of time. Without keys the gradient is white.

    Color Evaluate(float time) const;
};

void ReadValue(const Value& value, Loader& loader, Curve& curve);
void ReadValue(const Value& value, Loader& loader, Gradient& gradient);

}  // namespace vf

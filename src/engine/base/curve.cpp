#include "engine/base/curve.h"

namespace vf {
namespace {

/// The index of the first key later than `time`, which must lie inside the keys' span.
template <class Key>
size_t NextKey(const std::vector<Key>& keys, float time) {
    size_t next = 1;
    while (keys[next].time <= time) ++next;
    return next;
}

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// Flat at the ends and at every peak, so a smooth curve stays between its keys.
float Tangent(const std::vector<Curve::Key>& keys, size_t index) {
    if (index == 0 || index + 1 == keys.size()) return 0;
    const float before = Slope(keys[index - 1], keys[index]);
    const float after = Slope(keys[index], keys[index + 1]);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    const size_t next = NextKey(keys, time);
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (!smooth) return Lerp(from.value, to.value, t);
    const float bend = (1 - t) * Tangent(keys, next - 1) - t * Tangent(keys, next);
    return Lerp(from.value, to.value, SmoothStep(t)) + span * t * (1 - t) * bend;
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (!(time > keys.front().time)) return keys.front().color;
    if (time >= keys.back().time) return keys.back().color;

    const size_t next = NextKey(keys, time);
    return Lerp(keys[next - 1].color, keys[next].color, InverseLerp(keys[next - 1].time, keys[next].time, time));
}

}  // namespace vf

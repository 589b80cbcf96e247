/*
 * Evaluates a path as cubic curves that pass through its nodes. Neighbouring curves use the same
 * tangent at their common node, so the direction doesn't break there.
 */
#include "engine/effects/spline.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(Spline) { VF_FIELDS(path); }

SplinePath::Sample SplinePath::SampleCurve(int curve, float t) const {
    // Past either end the end node is repeated. At least one node is needed.
    const auto at = [this](int index) { return nodes[std::clamp(index, 0, CurveCount())].position; };
    const auto tangent = [&](int index) {
        const bool isEnd = index == 0 || index == CurveCount();
        // At an end the difference spans one chord instead of two, so it isn't halved.
        return (at(index + 1) - at(index - 1)) * (isEnd ? 1.0f : 0.5f);
    };
    const Vec3 chord = at(curve + 1) - at(curve);
    const Vec3 linear = tangent(curve);
    // Linear, square and cubic add up to the chord, so t = 1 lands on the next node.
    const Vec3 cubic = linear + tangent(curve + 1) - 2.0f * chord;
    const Vec3 square = chord - linear - cubic;
    // The derivative of the position; it can vanish where nodes coincide, hence the fallback.
    const Vec3 direction = linear + t * (2.0f * square + 3 * t * cubic);
    return {at(curve) + t * (linear + t * (square + t * cubic)), IsZero(direction) ? kRight : Normalized(direction),
            Lerp(nodes[curve].scale, nodes[curve + 1].scale, t)};
}

float SplinePath::CurveLength(int curve) const {
    // Straight steps cut the bends, so the result is never longer than the curve.
    constexpr int kSteps = 12;
    float length = 0;
    Vec3 last = nodes[curve].position;
    for (int step = 1; step <= kSteps; ++step) {
        const Vec3 next = SampleCurve(curve, static_cast<float>(step) / kSteps).position;
        length += Distance(std::exchange(last, next), next);
    }
    return length;
}

float SplinePath::Length() const {
    float length = 0;
    for (int curve = 0; curve < CurveCount(); ++curve) length += CurveLength(curve);
    return length;
}

}  // namespace vf

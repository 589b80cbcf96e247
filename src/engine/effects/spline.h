#pragma once

#include "engine/scene/component.h"

namespace vf {

struct SplineNode {
    Vec3 position;  ///< In the space of the spline's node.
    Vec2 scale{1};  ///< Of the cross-section here: up and sideways.

    bool operator==(const SplineNode&) const = default;
    VF_RECORD(position, scale)
};

/// A smooth line through nodes. Each pair of neighbours is joined by one curve.
struct SplinePath {
    struct Sample {
        Vec3 position;
        Vec3 direction = kRight;
        Vec2 scale{1};
    };

    std::vector<SplineNode> nodes;

    int CurveCount() const { return std::max(0, static_cast<int>(nodes.size()) - 1); }
    float CurveLength(int curve) const;
    float Length() const;
    /// `t` runs from 0 at the curve's first node to 1 at its second.
    Sample SampleCurve(int curve, float t) const;
    bool operator==(const SplinePath&) const = default;
    VF_RECORD(nodes)
};

/// A path in the scene, for a SplineMesh to follow and for other components to move.
class Spline : public Component {
    VF_TYPE(Spline, Component)
public:
    SplinePath path;
};

}  // namespace vf

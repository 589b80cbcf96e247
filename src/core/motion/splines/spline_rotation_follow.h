#pragma once

#include "engine/scene/component.h"

namespace vf {

class SplineMesh;

/// Rolls a spline's mesh to match how a node leans.
class SplineRotationFollow : public Component {
    VF_TYPE(SplineRotationFollow, Component)
public:
    Ref<Node> parentT;  ///< The spline's space.
    Ref<Node> followT;
    Ref<SplineMesh> splineMesh;
    float offest = 0;  ///< Degrees added to the roll.

    /// Degrees from up toward the right.
    static float GetAngle(Vec3 direction);

private:
    void FrameStep() override;
};

}  // namespace vf

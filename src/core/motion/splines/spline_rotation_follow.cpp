/*
 * Each frame takes the followed node's up direction into the space of `parentT` and writes its
 * angle, plus `offest`, to the mesh's roll.
 */
#include "core/motion/splines/spline_rotation_follow.h"

#include "engine/data/describe.h"
#include "engine/effects/spline_mesh.h"

namespace vf {

VF_DESCRIBE(SplineRotationFollow) { VF_FIELDS(parentT, followT, splineMesh, offest); }

// With x as the first argument the angle counts from up: (0, 1) gives 0, (1, 0) gives 90 and (-1,
// 0) gives -90.
float SplineRotationFollow::GetAngle(Vec3 direction) { return std::atan2(direction.x, direction.y) * kRadToDeg; }

void SplineRotationFollow::FrameStep() {
    if (!followT) return;
    const Vec3 direction = parentT->InverseTransformDirection(followT->Up());
    const float angle = GetAngle(direction);
    Log("Direction ", direction, "   Angle ", angle);
    splineMesh->rotation.x = angle + offest;
}

}  // namespace vf

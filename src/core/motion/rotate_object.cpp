#include "core/motion/rotate_object.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(RotateObject) { VF_FIELDS(axis, isLocal); }

void RotateObject::FrameStep() {
    constexpr float kSameWithinDegrees = 0.2f;
    // Angles read back from a rotation fold over at a pitch of 90 degrees, where the turn would stall.
    // So they are read only when something else has turned the node.
    const Quat current = isLocal ? node().LocalRotation() : node().Rotation();
    if (Angle(current, Euler(angles_)) > kSameWithinDegrees) angles_ = EulerAngles(current);
    angles_ = glm::mod(angles_ + axis, 360.0f);
    if (isLocal) {
        node().LocalEuler(angles_);
    } else {
        node().Rotation(Euler(angles_));
    }
}

}  // namespace vf

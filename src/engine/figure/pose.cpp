/*
 * Mirrors and blends poses member by member. Both functions list the members by hand, so a new one
 * in Pose must be considered in each, or it would keep the value it was copied with.
 */
#include "engine/figure/pose.h"

#include <utility>

namespace vf {
namespace {

template <class... Members>
void LerpMembers(Pose& pose, const Pose& to, float t, Members... members) {
    ((pose.*members = Lerp(pose.*members, to.*members, t)), ...);
}

}  // namespace

Pose Pose::Mirrored() const {
    Pose image = *this;
    std::swap(image.handL, image.handR);
    std::swap(image.elbowL, image.elbowR);
    // Wrists are exchanged without a change of sign, since equal numbers on both sides already
    // mean mirror images.
    std::swap(image.wristL, image.wristR);
    std::swap(image.footL, image.footR);
    std::swap(image.kneeL, image.kneeR);
    std::swap(image.toes.x, image.toes.y);
    std::swap(image.aimArms.x, image.aimArms.y);
    for (Vec3* place : {&image.shift, &image.hips, &image.handL, &image.handR, &image.elbowL, &image.elbowR,
                        &image.footL, &image.footR, &image.kneeL, &image.kneeR, &image.focus}) {
        place->x = -place->x;
    }
    // A mirror across x keeps the pitch and reverses yaw and roll: (10, 20, 5) becomes (10, -20,
    // -5).
    for (Vec3* angles : {&image.pelvis, &image.chest, &image.head}) *angles *= Vec3(1, -1, -1);
    image.focusShoulder = -focusShoulder;
    return image;
}

Pose Lerp(const Pose& from, const Pose& to, float t) {
    Pose pose = from;
    LerpMembers(pose, to, t, &Pose::shift, &Pose::hips, &Pose::pelvis, &Pose::chest, &Pose::head, &Pose::handL,
                &Pose::handR, &Pose::elbowL, &Pose::elbowR, &Pose::wristL, &Pose::wristR, &Pose::footL, &Pose::footR,
                &Pose::kneeL, &Pose::kneeR, &Pose::toes, &Pose::focus, &Pose::focusShoulder, &Pose::aimBody,
                &Pose::aimHead, &Pose::aimArms, &Pose::aimFocus);
    return pose;
}

}  // namespace vf

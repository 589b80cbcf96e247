#pragma once

#include "engine/base/math.h"

namespace vf {

/// A figure's posture, given by where its hands and feet go rather than by joint angles, so that any
/// two blend well. All is in the figure's space (+z ahead, +x its right), in metres and degrees.
/// The defaults stand at ease.
struct Pose {
    Vec3 shift;               ///< Moves the whole figure.
    Vec3 hips{0, -0.02f, 0};  ///< Moves all but the feet.
    Vec3 pelvis;              ///< Euler angles.
    Vec3 chest;               ///< Euler angles, on top of the pelvis's.
    Vec3 head;                ///< Euler angles; the head does not turn with the body.

    Vec3 handL{-0.2f, -0.54f, 0.1f};  ///< From its shoulder. An arm reaches 0.64.
    Vec3 handR{0.2f, -0.54f, 0.1f};
    Vec3 elbowL{-1, 0, -0.8f};  ///< Where it points.
    Vec3 elbowR{1, 0, -0.8f};
    Vec3 wristL;  ///< Euler angles. The same numbers on both sides give mirror images.
    Vec3 wristR;

    Vec3 footL{-0.27f, 0.13f, 0};  ///< The ankle, from the origin. On the ground it is 0.13 high.
    Vec3 footR{0.27f, 0.13f, 0};
    Vec3 kneeL{-0.5f, 0, 1};  ///< Where it points; the foot points the same way.
    Vec3 kneeR{0.5f, 0, 1};
    Vec2 toes;  ///< Degrees downward, left and right.

    Vec3 focus{0, -0.3f, 0.45f};  ///< Where energy gathers, from a point between the shoulders.
    float focusShoulder = 0;      ///< That point: -1 the left shoulder, 1 the right.

    // A pose is made for aiming level, along +x. These say how much of an aim up or down is followed, 0..1.
    float aimBody = 0;
    float aimHead = 0;
    Vec2 aimArms;  ///< Left and right.
    float aimFocus = 0;

    /// The same posture with left and right exchanged.
    Pose Mirrored() const;
};

Pose Lerp(const Pose& from, const Pose& to, float t);

}  // namespace vf

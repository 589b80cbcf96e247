#pragma once

#include <array>

#include "engine/figure/pose.h"
#include "engine/scene/component.h"

namespace vf {

class Animator;

/// Bends the skeleton below its node into a pose. Clips drive the pose's fields, and the animator
/// beside it has it applied every frame. See docs/data/figures.md.
class Poser : public Component, public Pose {
    VF_TYPE(Poser, Component)
public:
    /// For a fight seen from -z: the figure faces the camera, and the pose is mirrored and tilted
    /// to follow the animator's "DirH" and "DirV", so one clip serves every direction.
    bool sideView = false;
    float turnSpeed = 22;  ///< Per real second: how quickly it follows a change of aim.

    void Apply();

private:
    /// A thigh, shin and foot, or an upper arm, forearm and hand.
    struct Limb {
        Ref<Node> upper;
        Ref<Node> lower;
        Ref<Node> end;
    };
    /// A place and a rotation in the figure's space.
    struct Frame {
        Vec3 position;
        Quat rotation = kNoRotation;

        Vec3 PositionOf(const Node& child) const { return position + rotation * child.LocalPosition(); }
    };

    void Validate(const Value& source) const override;
    void Created() override;

    Quat Facing() const;
    void FollowAim();
    /// The roll of something that follows this share of the aim.
    Quat Tilt(float share) const;
    void PoseArms(const Pose& pose, const Frame& chestFrame, const Quat& facing) const;
    void PoseLegs(const Pose& pose, const Frame& pelvisFrame, const Frame& body) const;
    /// Returns the lower bone's rotation.
    static Quat Reach(const Limb& limb, const Frame& parent, Vec3 offset, Vec3 pole, float bendSign);

    Ref<Animator> animator_;
    Ref<Node> pelvis_;
    Ref<Node> chest_;
    Ref<Node> head_;
    Ref<Node> focus_;
    std::array<Limb, 2> arms_;  ///< Left and right.
    std::array<Limb, 2> legs_;
    Vec3 restingPelvis_;

    float wantedSide_ = 1;
    float side_ = 1;       ///< 1 while it aims to its right, -1 to its left.
    float elevation_ = 0;  ///< Degrees.
};

}  // namespace vf

/*
 * Turns the fields of a pose into local rotations and positions of a rig's bones. Apply works from
 * the root outward: it eases the aim, mixes the pose with its mirror image, places pelvis, chest
 * and head, and then solves arms and legs with Reach. Parent frames are handed down in the
 * figure's space, so no step reads back a rotation that was just written. The aim lives on between
 * calls in side_, wantedSide_ and elevation_.
 */
#include "engine/figure/poser.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"

namespace vf {
namespace {

constexpr std::array<const char*, 2> kSides{"L", "R"};
/// The body tilts about its middle, so that it stays over its collider.
constexpr Vec3 kTiltCentre{0, 1.15f, 0};
/// A shorter aim has no direction, and the figure keeps the one it had.
constexpr float kShortestAim = 0.02f;
/// The aim must lean this far past the vertical before the figure turns round, or it would flutter there.
constexpr float kTurnThreshold = 0.08f;
/// Metres kept in hand, so that a limb at full stretch still has a way to bend.
constexpr float kSlack = 0.004f;

// Gives the rotation that lays a bone's -y axis along the given direction and its x axis on the
// hinge. The hinge must be a unit vector at right angles to the direction, or the matrix is no
// rotation.
Quat PointingDown(Vec3 along, Vec3 hinge) {
    const Vec3 up = -Normalized(along);
    return glm::quat_cast(glm::mat3(hinge, up, Cross(hinge, up)));
}

}  // namespace

VF_DESCRIBE(Poser) {
    VF_FIELDS(sideView, turnSpeed);
    VF_FIELDS(shift, hips, pelvis, chest, head, handL, handR, elbowL, elbowR, wristL, wristR, footL, footR, kneeL,
              kneeR, toes, focus, focusShoulder, aimBody, aimHead, aimArms, aimFocus);
    VF_OPERATIONS(Apply);
}

void Poser::Validate(const Value& source) const {
    for (const char* bone : {"Pelvis/Chest/Head", "$HandL", "$HandR", "$FootL", "$FootR", "Focus"}) {
        if (!node().Find(bone)) source.Fail("it belongs on a figure's rig");
    }
}

void Poser::Created() {
    const auto limbEndingIn = [this](const std::string& name) {
        Node* end = node().Find(name);
        return Limb{end->Parent()->Parent(), end->Parent(), end};
    };
    for (std::size_t side = 0; side < kSides.size(); ++side) {
        arms_[side] = limbEndingIn(std::string("$Hand") + kSides[side]);
        legs_[side] = limbEndingIn(std::string("$Foot") + kSides[side]);
    }
    pelvis_ = node().Find("Pelvis");
    chest_ = pelvis_->Find("Chest");
    head_ = chest_->Find("Head");
    focus_ = node().Find("Focus");
    // Taken before the first Apply, which overwrites the pelvis's position.
    restingPelvis_ = pelvis_->LocalPosition();

    animator_ = node().Get<Animator>();
    if (animator_) animator_->onSampled.Add(this, &Poser::Apply);
    Apply();
}

void Poser::Apply() {
    if (sideView && animator_) FollowAim();
    // A side_ of 1 gives the pose as written and -1 its mirror image; a turn passes through the
    // blends between.
    const Pose pose = Lerp(Mirrored(), *this, (side_ + 1) / 2);
    const Quat facing = Facing();

    const Quat tilt = Tilt(pose.aimBody);
    // Turning a point p about a centre c gives tilt * p + c - tilt * c, so c itself stays put
    // whatever the tilt.
    const Frame body{facing * (pose.shift + kTiltCentre - tilt * kTiltCentre), facing * tilt};
    const Frame pelvisFrame{body.position + body.rotation * (restingPelvis_ + pose.hips),
                            body.rotation * Euler(pose.pelvis)};
    const Frame chestFrame{pelvisFrame.PositionOf(*chest_), pelvisFrame.rotation * Euler(pose.chest)};
    pelvis_->LocalPosition(pelvisFrame.position);
    pelvis_->LocalRotation(pelvisFrame.rotation);
    chest_->LocalRotation(Euler(pose.chest));
    // Undoes the chest's rotation first, so the head follows the aim by its own share.
    head_->LocalRotation(Inverse(chestFrame.rotation) * facing * Tilt(pose.aimHead) * Euler(pose.head));
    PoseArms(pose, chestFrame, facing);
    PoseLegs(pose, pelvisFrame, body);
}

Quat Poser::Facing() const {
    if (!sideView) return kNoRotation;
    const Vec3 toCamera = node().InverseTransformDirection(-kForward);
    return AngleAxis(std::atan2(toCamera.x, toCamera.z) * kRadToDeg, kUp);
}

void Poser::FollowAim() {
    const Vec3 onScreen(animator_->GetFloat("DirH"), animator_->GetFloat("DirV"), 0);
    const float ease = Time::RealDelta() * turnSpeed;
    if (Length(onScreen) >= kShortestAim) {
        const Vec3 aim = Normalized(Inverse(Facing()) * node().InverseTransformDirection(onScreen));
        if (std::abs(aim.x) > kTurnThreshold) wantedSide_ = Sign(aim.x);
        // Measured from the wanted side, so the angle runs on past the vertical: with side 1 and
        // an aim of (-0.05, 1) it is about 93 degrees.
        elevation_ = Lerp(elevation_, std::atan2(aim.y, aim.x * wantedSide_) * kRadToDeg, ease);
    }
    // Runs even without an aim, so a turn once begun is finished.
    side_ = Lerp(side_, wantedSide_, ease);
}

Quat Poser::Tilt(float share) const { return AngleAxis(elevation_ * side_ * share, kForward); }

void Poser::PoseArms(const Pose& pose, const Frame& chestFrame, const Quat& facing) const {
    const Quat left = facing * Tilt(pose.aimArms.x), right = facing * Tilt(pose.aimArms.y);
    Reach(arms_[0], chestFrame, left * pose.handL, left * pose.elbowL, 1);
    Reach(arms_[1], chestFrame, right * pose.handR, right * pose.elbowR, 1);
    arms_[0].end->LocalRotation(Euler(pose.wristL * Vec3(1, -1, -1)));
    arms_[1].end->LocalRotation(Euler(pose.wristR));

    const Vec3 anchor = Lerp(chestFrame.PositionOf(*arms_[0].upper), chestFrame.PositionOf(*arms_[1].upper),
                             (pose.focusShoulder + 1) / 2);
    focus_->LocalPosition(anchor + facing * Tilt(pose.aimFocus) * pose.focus);
}

void Poser::PoseLegs(const Pose& pose, const Frame& pelvisFrame, const Frame& body) const {
    const auto poseLeg = [&](const Limb& leg, Vec3 foot, Vec3 knee, float toesDown) {
        // Feet are placed from the body's frame, not the pelvis's, so moving the hips bends the
        // legs and leaves the feet where they are.
        const Vec3 offset = body.position + body.rotation * foot - pelvisFrame.PositionOf(*leg.upper);
        const Quat shin = Reach(leg, pelvisFrame, offset, body.rotation * knee, -1);
        leg.end->LocalRotation(Inverse(shin) * body.rotation *
                               Euler(toesDown, std::atan2(knee.x, knee.z) * kRadToDeg, 0));
    };
    poseLeg(legs_[0], pose.footL, pose.kneeL, pose.toes.x);
    poseLeg(legs_[1], pose.footR, pose.kneeR, pose.toes.y);
}

Quat Poser::Reach(const Limb& limb, const Frame& parent, Vec3 offset, Vec3 pole, float bendSign) {
    const float upper = Length(limb.lower->LocalPosition()), lower = Length(limb.end->LocalPosition());
    // Outside these limits the two bones form no triangle. Two of 0.32 allow 0.004 to 0.636; for a
    // farther target the limb stretches in its direction.
    const float distance = Clamp(Length(offset), std::abs(upper - lower) + kSlack, upper + lower - kSlack);
    // A look rotation squares the pole up with the direction, and copes with either being degenerate.
    const Quat plane = LookRotation(offset, pole);
    const Vec3 along = plane * kForward, out = plane * kUp;

    // The law of cosines gives how far along the line the joint lies: for bones of 0.32 and a
    // distance of 0.4 it is 0.2, and the joint stands out by 0.25.
    const float jointAlong = (upper * upper - lower * lower + distance * distance) / (2 * distance);
    const Vec3 joint = along * jointAlong + out * std::sqrt(std::max(0.0f, upper * upper - jointAlong * jointAlong));
    // Both bones turn about this one axis; the sign lets knees fold the opposite way to elbows.
    const Vec3 hinge = Cross(along, out) * bendSign;
    const Quat upperRotation = PointingDown(joint, hinge),
               lowerRotation = PointingDown(along * distance - joint, hinge);
    limb.upper->LocalRotation(Inverse(parent.rotation) * upperRotation);
    limb.lower->LocalRotation(Inverse(upperRotation) * lowerRotation);
    return lowerRotation;
}

}  // namespace vf

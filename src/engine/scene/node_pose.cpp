/*
 * Computes world poses lazily and blends them for drawing. Setters write the local pose and mark
 * the subtree as moved; the next read recomputes the cached world pose from the parent's. World
 * setters convert into the parent's space and go through the local ones, so they need a parent.
 * During a physics step the local setters also keep the earlier value, from which DrawnPose glides
 * to the current one.
 */
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

/// Notes the value that a physics step is about to change. A change at any other time ends the interpolation.
template <class T>
void RememberForInterpolation(const Clock& clock, const T& current, T& before, uint64_t& step) {
    if (!clock.inPhysicsStep) {
        step = 0;
    } else if (step != clock.physicsSteps) {
        step = clock.physicsSteps;
        before = current;
    }
}

float DivideOrZero(float value, float divisor) { return divisor != 0 ? value / divisor : 0; }

}  // namespace

Node::Pose Node::Pose::operator*(const Pose& local) const {
    // Without rotation, a parent at x = 10 with scale 2 puts a child at local x = 3 at 10 + 2 * 3
    // = 16.
    return {position + rotation * (scale * local.position), rotation * local.rotation, scale * local.scale};
}

void Node::LocalPosition(Vec3 position) {
    if (position == local_.position) return;
    RememberForInterpolation(world_.GetClock(), local_.position, positionBefore_, positionStep_);
    local_.position = position;
    MarkMoved();
}

void Node::LocalRotation(Quat rotation) {
    if (rotation == local_.rotation) return;
    RememberForInterpolation(world_.GetClock(), local_.rotation, rotationBefore_, rotationStep_);
    local_.rotation = rotation;
    MarkMoved();
}

void Node::LocalScale(Vec3 scale) {
    if (scale == local_.scale) return;
    local_.scale = scale;
    MarkMoved();
}

void Node::Position(Vec3 position) { LocalPosition(parent_->InverseTransformPoint(position)); }

// Normalizing keeps rounding errors from building up over repeated turns.
void Node::Rotation(Quat rotation) { LocalRotation(glm::normalize(Inverse(parent_->Rotation()) * rotation)); }

void Node::Forward(Vec3 direction) {
    if (!IsZero(direction)) Rotation(LookRotation(direction));
}

void Node::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = point - Position();
    if (!IsZero(direction)) Rotation(LookRotation(direction, up));
}

Vec3 Node::TransformPoint(Vec3 local) const {
    const Pose& pose = WorldPose();
    return pose.position + pose.rotation * (pose.scale * local);
}

Vec3 Node::InverseTransformPoint(Vec3 point) const {
    const Pose& pose = WorldPose();
    const Vec3 turned = Inverse(pose.rotation) * (point - pose.position);
    // An axis scaled to zero has no inverse; it gives 0 here, not infinity or NaN.
    return {DivideOrZero(turned.x, pose.scale.x), DivideOrZero(turned.y, pose.scale.y),
            DivideOrZero(turned.z, pose.scale.z)};
}

Mat4 Node::Matrix() const { return Compose(Position(), Rotation(), Scale()); }

unsigned Node::PoseVersion() const {
    // The count rises only when the pose is recomputed, so a pending move has to be settled first.
    // Several moves between two reads count as one.
    if (moved_) UpdateWorldPose();
    return poseVersion_;
}

void Node::MarkMoved() {
    // Whatever lies below a moved node is already marked.
    if (std::exchange(moved_, true)) return;
    for (const auto& child : children_) child->MarkMoved();
}

void Node::UpdateWorldPose() const {
    // Reading the parent's pose updates it first if needed. An up-to-date node thus never has a
    // marked ancestor, which is what lets MarkMoved stop early.
    worldPose_ = parent_ ? parent_->WorldPose() * local_ : local_;
    moved_ = false;
    ++poseVersion_;
}

bool Node::IsInterpolated() const {
    const uint64_t lastStep = world_.GetClock().physicsSteps;
    // Ancestors count too, since a node that did not move itself still glides along with its
    // parent. Step 0 is excluded because 0 also stands for "nothing remembered".
    for (const Node* node = this; node && lastStep != 0; node = node->parent_) {
        if (node->positionStep_ == lastStep || node->rotationStep_ == lastStep) return true;
    }
    return false;
}

Node::Pose Node::DrawnPose() const {
    if (!IsInterpolated()) return WorldPose();
    const Clock& clock = world_.GetClock();
    Pose local = local_;
    // With 2 before, 4 now and a fraction of 0.25, the node is drawn at 2.5. Scale is not blended.
    if (positionStep_ == clock.physicsSteps) local.position = Lerp(positionBefore_, local.position, clock.stepFraction);
    if (rotationStep_ == clock.physicsSteps) local.rotation = Lerp(rotationBefore_, local.rotation, clock.stepFraction);
    return parent_->DrawnPose() * local;
}

Mat4 Node::DrawnMatrix() const {
    const Pose pose = DrawnPose();
    return Compose(pose.position, pose.rotation, pose.scale);
}

}  // namespace vf

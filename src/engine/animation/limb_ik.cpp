/*
 * Solves a limb of two bones as a triangle: ReachFor works out where the middle joint must lie,
 * then swings the upper bone and the lower one onto it. `end` must have a parent and a
 * grandparent.
 */
#include "engine/animation/limb_ik.h"

#include "engine/scene/node.h"

namespace vf {
namespace {

void Swing(Node& bone, Vec3 from, Vec3 to) {
    bone.Rotation(FromToRotation(from - bone.Position(), to - bone.Position()) * bone.Rotation());
}

}  // namespace

void ReachFor(Node& end, Vec3 goal) {
    Node& lower = *end.Parent();
    Node& upper = *lower.Parent();
    const Vec3 root = upper.Position();
    const float upperLength = Distance(root, lower.Position());
    const float lowerLength = Distance(lower.Position(), end.Position());
    // Bones of 3 and 4 can reach from 1 to 7.
    const float reach = Clamp(Distance(root, goal), std::abs(upperLength - lowerLength), upperLength + lowerLength);
    if (reach < 1e-4f) return;

    const Vec3 towards = Normalized(goal - root);
    Vec3 bend = Normalized(ProjectOnPlane(lower.Position() - root, towards));
    // A straight limb shows no direction to bend in.
    if (IsZero(bend)) bend = Normalized(ProjectOnPlane(-upper.Forward(), towards));
    // Law of cosines: lengths 3 and 4 with a reach of 5 put the joint 1.8 along and 2.4 aside.
    const float along = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach);
    const float aside = std::sqrt(std::max(0.0f, upperLength * upperLength - along * along));

    Swing(upper, lower.Position(), root + towards * along + bend * aside);
    // The positions are read again, as the first swing has moved them.
    Swing(lower, end.Position(), root + towards * reach);
}

}  // namespace vf

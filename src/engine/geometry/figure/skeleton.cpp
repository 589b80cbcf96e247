/*
 * Flattens a node tree into a depth-first list of joints and derives rest poses, bind poses and
 * sites from it. A joint's index in that list is its bone number throughout, so the order set by
 * AddJoints must not change afterwards. The poses derived here all go through Spread, which shifts
 * joints outwards by the amount of muscle.
 */
#include "engine/geometry/figure/skeleton.h"

#include "engine/data/describe.h"
#include "engine/geometry/mesh_data.h"
#include "engine/scene/node.h"

namespace vf {
namespace {

bool IsOneOfPair(const std::string& joint, const std::string& pair) {
    return joint == pair + "L" || joint == pair + "R";
}

}  // namespace

VF_DESCRIBE(Skeleton) { VF_FIELDS(rig, rootBone, spread); }

void Skeleton::Load(const Value& source, Loader& loader) {
    Asset::Load(source, loader);
    const Node* root = rig ? rig->Find(rootBone) : nullptr;
    if (!root) source.Fail("the rig has no such root bone");
    AddJoints(*root, -1);
    // Spread holds one shift for each bone in an array of kMaxBones entries.
    if (joints_.size() > MeshData::kMaxBones) source.Fail("the rig has too many bones");
    for (const auto& [pair, metres] : spread) {
        if (Sites(pair).size() != 2) source.Fail("'" + pair + "' is not a pair of bones");
    }
}

void Skeleton::AddJoints(const Node& node, int parent) {
    const int index = static_cast<int>(joints_.size());
    // Only a final capital L gives -1; bones in the middle count as 1, like those on the right.
    Joint joint{node.Name(), parent, node.Name().ends_with('L') ? -1.0f : 1.0f, node.Matrix(), {}};
    for (const auto& [pair, metres] : spread) {
        if (IsOneOfPair(joint.name, pair)) joint.spread = metres;
    }
    joints_.push_back(joint);
    for (const auto& child : node.Children()) AddJoints(*child, index);
}

std::vector<std::string> Skeleton::BoneNames() const {
    std::vector<std::string> names;
    for (const Joint& joint : joints_) names.push_back(joint.name);
    return names;
}

std::vector<BoneSite> Skeleton::Sites(const std::string& name, bool mirror) const {
    std::vector<BoneSite> sites;
    for (int bone = 0; bone < std::ssize(joints_); ++bone) {
        const Joint& joint = joints_[bone];
        if (joint.name == name || IsOneOfPair(joint.name, name)) sites.push_back(SiteOf(bone, joint.side));
    }
    // A bone in the middle gets a second site on the same bone, with the x axis turned the other
    // way.
    if (mirror && sites.size() == 1) sites.push_back(SiteOf(sites[0].bone, -joints_[sites[0].bone].side));
    return sites;
}

std::vector<BoneSite> Skeleton::Chain(const std::string& name) const {
    std::vector<BoneSite> chain = Sites(name);
    if (chain.empty()) return chain;
    // Joints are listed depth first, so a first child directly follows its parent.
    for (int bone = chain.back().bone + 1; bone < std::ssize(joints_) && joints_[bone].parent == bone - 1; ++bone) {
        chain.push_back(SiteOf(bone, joints_[bone].side));
    }
    return chain;
}

BoneSite Skeleton::SiteOf(int bone, float side) const {
    const Mat4 outward = Compose({}, kNoRotation, {side, 1, 1});
    // Multiplying on the right flips the bone's own x axis and leaves its position alone.
    return {bone, RestPoses(0)[bone] * outward, RestPoses(1)[bone] * outward};
}

std::vector<Mat4> Skeleton::RestPoses(float muscle) const {
    std::vector<Mat4> poses;
    for (const Joint& joint : joints_) poses.push_back(joint.rest);
    Spread(poses, muscle);
    return poses;
}

std::vector<Mat4> Skeleton::BindPoses(float muscle) const {
    std::vector<Mat4> poses = RestPoses(muscle);
    for (Mat4& pose : poses) pose = glm::inverse(pose);
    return poses;
}

// Shifts add up down the tree, which works because parents precede their children; bone 0 has no
// parent and stays put. A left joint with a spread of 0.01 to 0.03 at muscle 0.5 moves -0.02 along
// its parent's x axis, and its children move along with it.
void Skeleton::Spread(std::span<Mat4> posed, float muscle) const {
    std::array<Vec4, MeshData::kMaxBones> shifts{};
    for (std::size_t bone = 1; bone < std::min(posed.size(), joints_.size()); ++bone) {
        const Joint& joint = joints_[bone];
        const float metres = joint.side * Lerp(joint.spread.x, joint.spread.y, muscle);
        shifts[bone] = shifts[joint.parent] + posed[joint.parent][0] * metres;
        posed[bone][3] += shifts[bone];
    }
}

}  // namespace vf

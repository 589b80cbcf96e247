#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/data/asset.h"

namespace vf {

class Node;

/// One place where something described for a bone goes. Its x axis points away from the body's
/// middle, so the same description serves both sides.
struct BoneSite {
    int bone = 0;
    Mat4 thin{1};    ///< From the description's space to the figure's, with no muscle.
    Mat4 strong{1};  ///< The same at full muscle.
};

/// The bones that a figure's body is skinned to, taken from a template in its bind pose.
/// Bones whose names end in L and R form a pair, which descriptions name without the letter.
class Skeleton : public Asset {
    VF_TYPE(Skeleton, Asset)
public:
    Ref<Node> rig;
    std::string rootBone;  ///< A path in the rig. That node and all below it are the bones.
    /// For a pair of joints, metres further out than in the rig with no muscle and at full muscle.
    std::map<std::string, Vec2> spread;

    /// Parents come before their children.
    std::vector<std::string> BoneNames() const;
    /// The named bone, or both of a pair; `mirror` adds the other side of a bone in the middle.
    /// Empty for an unknown name.
    std::vector<BoneSite> Sites(const std::string& name, bool mirror = false) const;
    /// The named bone followed by its first child, that one's first child and so on.
    std::vector<BoneSite> Chain(const std::string& name) const;
    /// For each bone, the matrix from the figure's space to its own.
    std::vector<Mat4> BindPoses(float muscle) const;
    /// Moves posed bones, and all below them, to where this much muscle puts the joints.
    void Spread(std::span<Mat4> posed, float muscle) const;

private:
    struct Joint {
        std::string name;
        int parent = -1;
        float side = 1;  ///< -1 on the figure's left.
        Mat4 rest{1};    ///< In the figure's space.
        Vec2 spread;
    };

    void Load(const Value& source, Loader& loader) override;
    void AddJoints(const Node& node, int parent);
    std::vector<Mat4> RestPoses(float muscle) const;
    BoneSite SiteOf(int bone, float side) const;

    std::vector<Joint> joints_;
};

}  // namespace vf

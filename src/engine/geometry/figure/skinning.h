#pragma once

#include <array>

#include "engine/geometry/mesh_data.h"

namespace vf {

/// Adds up how strongly each bone pulls at one vertex.
class BoneInfluence {
public:
    void Add(int bone, float weight) { weights_[bone] += weight; }
    void Add(const BoneWeights& weights, float share);

    /// The four strongest bones, their weights scaled to sum to 1. Some weight must have been added.
    BoneWeights StrongestFour() const;

private:
    std::array<float, MeshData::kMaxBones> weights_{};
};

}  // namespace vf

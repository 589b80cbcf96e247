/*
 * Sums bone weights for a vertex and reduces them to four that add up to 1.
 */
#include "engine/geometry/figure/skinning.h"

#include <algorithm>

namespace vf {

void BoneInfluence::Add(const BoneWeights& weights, float share) {
    for (int slot = 0; slot < 4; ++slot) Add(weights.bones[slot], weights.weights[slot] * share);
}

BoneWeights BoneInfluence::StrongestFour() const {
    auto remaining = weights_;
    BoneWeights strongest;
    for (int slot = 0; slot < 4; ++slot) {
        // Works on a copy, where each winner is zeroed so that it cannot win twice; spare slots
        // get weight 0.
        const auto bone = std::ranges::max_element(remaining);
        strongest.bones[slot] = static_cast<std::uint8_t>(bone - remaining.begin());
        strongest.weights[slot] = *bone;
        *bone = 0.0f;
    }
    strongest.weights /= glm::dot(strongest.weights, Vec4(1.0f));
    return strongest;
}

}  // namespace vf

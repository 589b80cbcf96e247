#pragma once

#include <array>
#include <bit>
#include <vector>

#include "engine/physics/collider.h"

namespace vf {

/// The colliders that are switched on, filed by layer. A query asks for few layers and an arena is small,
/// so a scan beats a tree that every animated limb would have to keep up to date.
class ColliderIndex {
public:
    void Add(Collider& collider) { byLayer_[collider.node().Layer()].push_back(&collider); }
    void Remove(const Collider& collider) {
        for (auto& layer : byLayer_) std::erase(layer, &collider);
    }

    /// `visit` must not switch colliders on or off.
    template <class Visit>
    void ForEach(LayerMask layers, Visit visit) const {
        for (uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) {
            for (Collider* collider : byLayer_[std::countr_zero(bits)]) visit(*collider);
        }
    }

    template <class Visit>
    void ForEachNear(const Extent& extent, LayerMask layers, Visit visit) const {
        ForEach(layers, [&](Collider& collider) {
            if (extent.Meets(collider.WorldExtent())) visit(collider);
        });
    }

private:
    std::array<std::vector<Collider*>, 32> byLayer_;
};

}  // namespace vf

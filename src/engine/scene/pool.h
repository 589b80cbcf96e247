#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Reuses the copies of templates that come and go all the time: balls, effects, coins, floating texts.
/// A node keeps whatever state it had; its components put that right in Spawned and Despawned.
class Pool {
public:
    /// Hands out an active copy with the template's local pose, then tells its components that it has spawned.
    static Node* Spawn(const Node* original, Node* parent = nullptr);
    /// The same, placed in the world before it is switched on.
    static Node* Spawn(const Node* original, Vec3 position, Quat rotation, Node* parent = nullptr);

    template <class T, class... Placement>
    requires std::is_base_of_v<Component, T>
    static T* Spawn(const Ref<T>& original, const Placement&... placement) {
        return static_cast<T*>(CounterpartIn(Spawn(&original->node(), placement...), *original));
    }

    /// Tells its components, switches it off and keeps it. A node that is not from the pool is destroyed;
    /// one that is back already is left alone.
    static void Despawn(Node& node);
    /// Called off if the node returns to the pool sooner.
    static void DespawnAfter(Node& node, float seconds);
};

}  // namespace vf

/*
 * Keeps despawned copies of a template on a shelf keyed by that template and hands them out again
 * before it makes new ones. Each copy carries a PoolTicket, which knows its shelf and whether the
 * copy is in use. Spawning takes a copy, resets its pose, activates it and notifies its
 * components; despawning notifies them, deactivates the copy and shelves it.
 */
#include "engine/scene/pool.h"

#include <map>
#include <optional>

#include "engine/data/describe.h"
#include "engine/scene/guarded.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

/// Marks a node as the pool's and remembers its template.
class PoolTicket : public Component {
    VF_TYPE(PoolTicket, Component)
public:
    void Return() { Pool::Despawn(node()); }

    const Node* original = nullptr;  ///< Only a key to its shelf.
    bool isOut = false;
};

VF_DESCRIBE(PoolTicket) { VF_OPERATIONS(Return); }

/// The resting copies. They lie in the scene, so a scene load empties the pool.
class PoolStore {
public:
    explicit PoolStore(World& world) : world_(world) {}

    Node& Take(const Node& original) {
        std::vector<Ref<Node>>& shelf = shelves_[&original];
        // A resting copy can be destroyed while it lies on the shelf, so dead and doomed entries
        // go before the shelf is judged empty.
        std::erase_if(shelf, [](const Ref<Node>& node) { return !node || node->IsDoomed(); });
        if (shelf.empty()) {
            Node& made = *Instantiate(&original, &Holder());
            made.Add<PoolTicket>().original = &original;
            return made;
        }
        // The oldest first: whoever just returned a node may still be using it in this frame.
        Node& resting = *shelf.front();
        shelf.erase(shelf.begin());
        return resting;
    }

    void Put(Node& node, const Node* original) {
        node.SetParent(&Holder(), false);
        shelves_[original].emplace_back(&node);
    }

private:
    Node& Holder() {
        if (!holder_) {
            holder_ = &world_.CreateNode("Pool");
            holder_->SetActive(false);
        }
        return *holder_;
    }

    World& world_;
    Ref<Node> holder_;
    std::map<const Node*, std::vector<Ref<Node>>> shelves_;
};

void Notify(const Node& node, void (Component::*notification)()) {
    for (Component* component : node.GetAllInChildren<Component>(true)) {
        Guarded(component, [&] { (component->*notification)(); });
    }
}

Node* HandOut(const Node* original, Node* parent, const std::optional<std::pair<Vec3, Quat>>& pose) {
    if (!original) ThrowMissingReference(typeid(Ref<Node>));
    Node& node = original->world().Get<PoolStore>().Take(*original);
    // The copy stays off while it changes parent and pose, so that it becomes active only at its
    // final place.
    node.SetActive(false);
    node.SetParent(parent, false);
    node.LocalPosition(original->LocalPosition());
    node.LocalRotation(original->LocalRotation());
    node.LocalScale(original->LocalScale());
    // The world pose replaces the position and rotation set above; the scale remains the
    // template's.
    if (pose) {
        node.Position(pose->first);
        node.Rotation(pose->second);
    }
    // Set before any component is told, so that one that despawns its node in Spawned really
    // returns it.
    node.Get<PoolTicket>()->isOut = true;
    node.SetActive(true);
    Notify(node, &Component::Spawned);
    return &node;
}

}  // namespace

Node* Pool::Spawn(const Node* original, Node* parent) { return HandOut(original, parent, std::nullopt); }

Node* Pool::Spawn(const Node* original, Vec3 position, Quat rotation, Node* parent) {
    return HandOut(original, parent, std::pair{position, rotation});
}

void Pool::Despawn(Node& node) {
    auto* ticket = node.Get<PoolTicket>();
    if (!ticket || node.IsDoomed()) {
        node.Destroy();
        return;
    }
    // Clearing the flag first makes a second Despawn do nothing, even one made from a Despawned
    // handler, so a copy cannot be shelved twice.
    if (!std::exchange(ticket->isOut, false)) return;
    // A Return still pending from DespawnAfter would otherwise strike the copy during its next
    // use.
    ticket->CancelCalls();
    Notify(node, &Component::Despawned);
    node.SetActive(false);
    node.world().Get<PoolStore>().Put(node, ticket->original);
}

void Pool::DespawnAfter(Node& node, float seconds) {
    auto* ticket = node.Get<PoolTicket>();
    if (!ticket) {
        node.DestroyAfter(seconds);
    } else if (ticket->isOut) {
        ticket->CallAfter("Return", seconds);
    }
}

}  // namespace vf

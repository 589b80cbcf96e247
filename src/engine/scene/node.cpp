/*
 * Keeps the scene tree and its components' life cycle in step. Parents own children through
 * unique_ptr, so moving a node means Detach followed by Adopt, and whoever adopts a node must then
 * call RefreshActive, as Adopt leaves the active state alone. RefreshActive first updates active_
 * down the tree and gathers the affected components, then runs their life cycle. Destruction is
 * only marked here and handed to the world for the end of the frame.
 */
#include "engine/scene/node.h"

#include "engine/data/describe.h"
#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(Node) {
    type.Property("active", &Node::IsActiveSelf, &Node::SetActive);
    type.Property("position", &Node::LocalPosition, &Node::LocalPosition);
    type.Property("rotation", &Node::LocalEuler, &Node::LocalEuler);
    type.Property("scale", &Node::LocalScale, &Node::LocalScale);
    VF_OPERATIONS(SetActive, SetLayer, Destroy, DestroyAfter);
    type.Operation("ToggleActive", [](Node& node) { node.SetActive(!node.IsActiveSelf()); });
}

Node::Node(World& world, std::string name) : world_(world), name_(std::move(name)), tag_("Untagged") {}

Node::~Node() = default;

// Parent() hides the root, so the root's name is left out of the path.
std::string Node::Path() const { return Parent() ? Concat(parent_->Path(), "/", name_) : name_; }

void Node::Layer(int layer) {
    // The new index is stored before the callbacks run, so LayerChanged already sees it; setting
    // the same layer again notifies nobody.
    if (std::exchange(layer_, layer) == layer) return;
    for (const auto& component : components_) {
        if (component->IsOn()) component->LayerChanged();
    }
}

void Node::SetLayer(std::string_view name) { Layer(LayerIndex(name)); }

void Node::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

bool Node::IsTemplate() const { return IsWithin(&world_.TemplateRoot()); }

void Node::RefreshActive() {
    // Components are gathered before any of their code runs, so the walk over the tree is finished
    // by the time a callback could change it.
    std::vector<Component*> changed;
    PropagateActive(changed);
    // All are created before any is switched on, so that each may rely on the others' set-up.
    for (Component* component : changed) component->CreateIfDue();
    for (Component* component : changed) component->RefreshSwitch();
}

void Node::PropagateActive(std::vector<Component*>& changed) {
    // A node without a parent comes out inactive, even with its own switch on.
    const bool active = activeSelf_ && parent_ && parent_->active_;
    // An unchanged node ends the walk, because the nodes below depend on it only through active_.
    // Switching on a child of an inactive parent therefore changes activeSelf_ and nothing else.
    if (std::exchange(active_, active) == active) return;
    for (const auto& component : components_) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : children_) child->PropagateActive(changed);
}

void Node::Destroy() {
    if (IsTemplate()) throw std::logic_error(Concat("the template ", name_, " cannot be destroyed"));
    // Only the first call registers the node with the world; repeated calls in the same frame do
    // nothing.
    if (!std::exchange(doomed_, true)) world_.DestroyAtEndOfFrame(*this);
}

void Node::DestroyAfter(float seconds) {
    world_.GetScheduler().CallAfter(*this, "Destroy", seconds, [this] { Destroy(); });
}

bool Node::IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    child->MarkMoved();
    return *children_.emplace_back(std::move(child));
}

// Needs a parent. The pointer is moved out of its slot before the erase, which would otherwise
// destroy the node, and the caller becomes the owner.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    std::exchange(parent_, nullptr)->children_.erase(place);
    return self;
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
    if (!parent) parent = &world_.SceneRoot();
    if (parent == parent_) return;
    if (parent->IsWithin(this)) throw std::logic_error(Concat(Path(), " cannot become its own descendant"));

    // A copy and not a reference, since WorldPose returns the cache that the move below makes
    // stale.
    const Pose before = WorldPose();
    parent->Adopt(Detach());
    if (keepWorldPose) {
        Position(before.position);
        Rotation(before.rotation);
        const Vec3 outer = parent->Scale();
        // World scale 2 under a parent of scale 4 becomes local scale 0.5. If any axis of the
        // parent's scale is zero, the division has no result and the local scale stays as it was.
        if (outer.x * outer.y * outer.z != 0) LocalScale(before.scale / outer);
    }
    // The remembered start of a glide is relative to the old parent and would be wrong under the
    // new one.
    SkipInterpolation();
    // The new parent may be active where the old one was not, or the reverse. This comes before
    // the callbacks below, so that IsOn reflects the new place.
    RefreshActive();
    for (Component* component : GetAllInChildren<Component>()) {
        if (component->IsOn()) component->ParentChanged();
    }
}

bool Node::IsWithin(const Node* ancestor) const { return this == ancestor || (parent_ && parent_->IsWithin(ancestor)); }

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// From "Level/Key", the path "../Door" steps up to Level and then to its child Door. Empty steps
// are ignored, and a step that leads nowhere gives null, as does ".." at the top of the scene.
Node* Node::Find(std::string_view path) {
    Node* node = this;
    for (const std::string_view step : Split(path, '/')) {
        if (!node) break;
        if (step == "..") {
            node = node->Parent();
        } else if (step.starts_with('$')) {
            node = node->FindDescendant(step.substr(1));
        } else if (!step.empty() && step != ".") {
            const auto child = std::ranges::find(node->children_, step, &Node::name_);
            node = child != node->children_.end() ? child->get() : nullptr;
        }
    }
    return node;
}

// Searches breadth first, so a shallower match wins over a deeper one, and the earlier sibling
// wins within one parent. The node itself is not considered.
Node* Node::FindDescendant(std::string_view name) const {
    std::vector<const Node*> queue{this};
    // Goes by index because push_back may move the queue's storage.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children_) {
            if (child->name_ == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Component* Node::Get(const Type& type) const {
    for (const auto& component : components_) {
        if (component->GetType().Is(type)) return component.get();
    }
    return nullptr;
}

Component& Node::Add(const Type& type) {
    Component& component = Attach(type.Create());
    component.CreateIfDue();
    component.RefreshSwitch();
    return component;
}

Component& Node::Attach(std::unique_ptr<Object> component) {
    // The cast is unchecked, so callers must pass an object whose type derives from Component.
    Component& attached = *components_.emplace_back(static_cast<Component*>(component.release()));
    attached.node_ = this;
    return attached;
}

// The starting node's own switch is not looked at; only children are skipped for being off.
void Node::CollectComponents(std::vector<Component*>& found, bool includeInactive) const {
    for (const auto& component : components_) found.push_back(component.get());
    for (const auto& child : children_) {
        if (includeInactive || child->activeSelf_) child->CollectComponents(found, includeInactive);
    }
}

// Tries the object itself first, then the node it sits on, then that node's components in order.
// Given one component where another type is wanted, it thus finds a match on the same node, or
// null.
Object* Wanted::Pick(Object* object) const {
    if (!object || matches(object)) return object;
    if (auto* component = dynamic_cast<Component*>(object)) return Pick(&component->node());
    if (const auto* node = dynamic_cast<Node*>(object)) {
        for (const auto& component : node->Components()) {
            if (matches(component.get())) return component.get();
        }
    }
    return nullptr;
}

}  // namespace vf

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/data/declare.h"

namespace vf {

class Component;
class World;

/// An object of the scene: a place in the tree, a pose, and the components that give it behaviour.
/// A parent owns its children. Make one with Instantiate or World::CreateNode.
class Node final : public Object {
    VF_TYPE(Node, Object)
public:
    Node(World& world, std::string name);
    ~Node() override;

    World& world() const { return world_; }
    const std::string& Name() const { return name_; }
    void Name(std::string name) { name_ = std::move(name); }
    /// "Level/Enemies/Punk", for messages.
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void Tag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void Layer(int layer);
    void SetLayer(std::string_view name);

    /// The node's own switch.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Whether it and all its ancestors are switched on. Never so in a template.
    bool IsActive() const { return active_; }
    void SetActive(bool active);
    /// Whether it belongs to a loaded template rather than to the scene.
    bool IsTemplate() const;

    /// Destroys the node with all below it at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Whether Destroy was called on it or on an ancestor.
    bool IsDoomed() const;
    /// Lets a node without a parent survive scene loads.
    void KeepAcrossScenes() { kept_ = true; }

    /// None at the top of the scene.
    Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// None moves it to the top of the scene.
    void SetParent(Node* parent, bool keepWorldPose = true);
    /// True for the node itself too.
    bool IsWithin(const Node* ancestor) const;
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    int SiblingIndex() const;
    /// Follows a path of child names, ".", ".." and "$Name" (the nearest descendant of that name).
    Node* Find(std::string_view path);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    Component* Get(const Type& type) const;
    Component& Add(const Type& type);
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(T::StaticType()));
    }
    // These searches take a class or an interface, and start at this node.
    template <class T>
    T* Get() const;
    template <class T>
    std::vector<T*> GetAll() const;
    template <class T>
    T* GetInParents() const;
    /// Skips children that are switched off, unless asked not to.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;

    Vec3 LocalPosition() const { return local_.position; }
    void LocalPosition(Vec3 position);
    Quat LocalRotation() const { return local_.rotation; }
    void LocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return EulerAngles(local_.rotation); }
    void LocalEuler(Vec3 degrees) { LocalRotation(Euler(degrees)); }
    Vec3 LocalScale() const { return local_.scale; }
    void LocalScale(Vec3 scale);

    Vec3 Position() const { return WorldPose().position; }
    void Position(Vec3 position);
    Quat Rotation() const { return WorldPose().rotation; }
    void Rotation(Quat rotation);
    /// The product of the scales down the tree; a turned child is never sheared.
    Vec3 Scale() const { return WorldPose().scale; }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void Up(Vec3 direction) { Rotation(FromToRotation(kUp, direction)); }
    /// A zero direction leaves the rotation as it is.
    void Forward(Vec3 direction);
    void LookAt(Vec3 point, Vec3 up = kUp);

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }
    Mat4 Matrix() const;
    /// Changes whenever the world pose may have.
    unsigned PoseVersion() const;

    // Where the node is to be drawn. What was moved in the last physics step is shown part of the way there;
    // a move outside a physics step shows at once.
    Vec3 DrawnPosition() const { return DrawnPose().position; }
    Quat DrawnRotation() const { return DrawnPose().rotation; }
    Mat4 DrawnMatrix() const;
    /// Shows a jump made inside a physics step at once instead of gliding there.
    void SkipInterpolation() { positionStep_ = rotationStep_ = 0; }

private:
    friend class Component;
    friend class TemplateLoader;
    friend class TreeCopier;
    friend class World;

    struct Pose {
        Vec3 position;
        Quat rotation = kNoRotation;
        Vec3 scale{1};

        Pose operator*(const Pose& local) const;
    };

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Component& Attach(std::unique_ptr<Object> component);
    Node* FindDescendant(std::string_view name) const;
    /// Brings IsActive and the components' life cycle in line with the switches, here and below.
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& changed);
    void CollectComponents(std::vector<Component*>& found, bool includeInactive) const;
    void MarkMoved();
    const Pose& WorldPose() const {
        if (moved_) UpdateWorldPose();
        return worldPose_;
    }
    void UpdateWorldPose() const;
    Pose DrawnPose() const;
    bool IsInterpolated() const;

    World& world_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool doomed_ = false;
    bool kept_ = false;
    mutable bool moved_ = true;
    mutable unsigned poseVersion_ = 0;
    Pose local_;
    mutable Pose worldPose_;
    // The local pose before the physics step that last changed it, and the number of that step.
    Vec3 positionBefore_;
    Quat rotationBefore_ = kNoRotation;
    uint64_t positionStep_ = 0;
    uint64_t rotationStep_ = 0;
};

template <class T>
T* Node::Get() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetAll() const {
    std::vector<T*> matches;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
}

template <class T>
T* Node::GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
}

template <class T>
T* Node::GetInChildren(bool includeInactive) const {
    if (T* match = Get<T>()) return match;
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeSelf_) continue;
        if (T* match = child->template GetInChildren<T>(includeInactive)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetAllInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponents(all, includeInactive);
    std::vector<T*> matches;
    for (auto* component : all) {
        if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
}

/// Copies a template (or a live node) into the scene under `parent`, keeping its local pose.
/// References inside it are redirected to the copy, and its components are created before this returns.
Node* Instantiate(const Node* original, Node* parent = nullptr);
/// The same, placed in the world before its components are created.
Node* Instantiate(const Node* original, Vec3 position, Quat rotation, Node* parent = nullptr);

}  // namespace vf

/*
 * Copies a node tree and puts the copy under a parent. CopyObjects builds nodes and components and
 * leaves a copy_ pointer on each original, then CopyFields fills the fields while those pointers
 * exist. The pose is set next, and RefreshActive comes last, so component set-up finds complete
 * fields and the final place.
 */
#include <optional>

#include "engine/data/type.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace vf {

/// Copies a tree in two passes: the objects first, so that the fields' references have something to point at.
class TreeCopier {
public:
    static Node* Instantiate(const Node* original, Node* parent, const std::optional<std::pair<Vec3, Quat>>& pose) {
        if (!original) ThrowMissingReference(typeid(Ref<Node>));
        if (!parent) parent = &original->world().SceneRoot();

        // The temporary copier dies at the end of this statement, which clears the copy_ pointers
        // before RefreshActive can lead to another copy of the same original.
        Node& copy = parent->Adopt(TreeCopier(*original).Copy());
        if (pose) {
            copy.Position(pose->first);
            copy.Rotation(pose->second);
            // Inside a physics step the two setters above noted the original's pose as the start
            // of a glide; this drops it.
            copy.SkipInterpolation();
        }
        copy.RefreshActive();
        return &copy;
    }

    TreeCopier(const TreeCopier&) = delete;
    TreeCopier& operator=(const TreeCopier&) = delete;

private:
    explicit TreeCopier(const Node& original) : original_(original) {}
    // Runs when Copy throws as well, so no original keeps a pointer into a half-built tree.
    ~TreeCopier() { ForgetCopies(original_); }

    std::unique_ptr<Node> Copy() const {
        std::unique_ptr<Node> copy = CopyObjects(original_);
        CopyFields(original_);
        return copy;
    }

    static std::unique_ptr<Node> CopyObjects(const Node& original) {
        auto copy = std::make_unique<Node>(original.world_, original.name_);
        copy->tag_ = original.tag_;
        copy->layer_ = original.layer_;
        copy->activeSelf_ = original.activeSelf_;
        copy->local_ = original.local_;
        original.copy_ = copy.get();
        copy->components_.reserve(original.components_.size());
        for (const auto& component : original.components_) {
            // Attach, unlike Add, does not start the component's life cycle, which has to wait for
            // its fields.
            component->copy_ = &copy->Attach(component->GetType().Create());
        }
        copy->children_.reserve(original.children_.size());
        for (const auto& child : original.children_) copy->Adopt(CopyObjects(*child));
        return copy;
    }

    static void CopyFields(const Node& original) {
        for (const auto& component : original.components_) {
            const auto& fromData = component->fieldsFromData_;
            // A component that holds its own field list has just those fields copied; the others
            // stay as Create made them.
            for (const Field* field : fromData ? *fromData : component->GetType().Fields()) {
                field->Copy(*component, *component->copy_);
            }
        }
        for (const auto& child : original.children_) CopyFields(*child);
    }

    static void ForgetCopies(const Node& original) {
        original.copy_ = nullptr;
        for (const auto& component : original.components_) component->copy_ = nullptr;
        for (const auto& child : original.children_) ForgetCopies(*child);
    }

    const Node& original_;
};

Node* Instantiate(const Node* original, Node* parent) {
    return TreeCopier::Instantiate(original, parent, std::nullopt);
}

Node* Instantiate(const Node* original, Vec3 position, Quat rotation, Node* parent) {
    return TreeCopier::Instantiate(original, parent, std::pair{position, rotation});
}

}  // namespace vf

/*
 * Flattens template files into one tree of NodePlans without creating any scene object. For each
 * layer of data, the Planner applies the bases first and the layer's own entries after them, so
 * later data overrides earlier data. Entries are sorted by key into children, node settings and
 * components. A child key may be a path, which lets a file change nodes deep inside what it
 * inherited. Errors are reported through the data value that caused them.
 */
#include "engine/scene/node_plan.h"

#include "engine/data/type.h"
#include "engine/scene/component.h"

namespace vf {
namespace {

constexpr int kDeepestNesting = 64;

bool IsSetting(const std::string& key) {
    return key == "tag" || key == "layer" || Node::StaticType().FindField(key) != nullptr;
}

// The pointer leads into the parent's vector and holds only until that vector changes.
NodePlan* FindChild(NodePlan& parent, std::string_view name) {
    const auto child = std::ranges::find(parent.children, name, &NodePlan::name);
    return child != parent.children.end() ? &*child : nullptr;
}

/// The node that has the nearest descendant of that name as its child.
NodePlan* FindParentOf(NodePlan& ancestor, std::string_view name) {
    std::vector<NodePlan*> queue{&ancestor};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (FindChild(*queue[i], name)) return queue[i];
        for (NodePlan& child : queue[i]->children) queue.push_back(&child);
    }
    return nullptr;
}

/// Follows a key such as "Body/$Head/Hat" to the parent and the name of the node it means.
std::pair<NodePlan*, std::string_view> Locate(NodePlan& start, const Value& entry) {
    // For "Body/$Head/Hat", where Head sits under Body/Neck: after "Body" the parent is still the
    // start; "$Head" moves it to Body and on to Neck; "Hat" moves it to Head. The result is Head
    // and "Hat". A plain last step is not looked up, so it may name a node yet to be added, while
    // a last step with "$" must exist.
    NodePlan* parent = &start;
    std::string_view name;
    for (const std::string_view step : Split(entry.Key(), '/')) {
        if (!name.empty()) parent = FindChild(*parent, name);
        name = step.starts_with('$') ? step.substr(1) : step;
        if (parent && step.starts_with('$')) parent = FindParentOf(*parent, name);
        if (!parent) entry.Fail("the path leads to no node");
    }
    return {parent, name};
}

class Planner {
public:
    explicit Planner(Documents& documents) : documents_(documents) {}

    void ApplyFile(NodePlan& node, const Value& document, int depth) {
        // Two bases may share one of their own; a second helping would undo the first one's overrides.
        if (std::ranges::find(node.files, document.File()) != node.files.end()) return;
        // Noted before it is applied, so files that extend each other in a ring are skipped on the
        // second visit.
        node.files.push_back(document.File());
        Apply(node, document, depth);
    }

private:
    void Apply(NodePlan& node, const Value& layer, int depth) {
        // A new child starts with an empty file list, so a template that holds itself as a child
        // passes the check in ApplyFile at each level; only this count ends the recursion.
        if (depth > kDeepestNesting) layer.Fail("the template contains itself");
        for (const Value& base : BasesOf(layer)) ApplyFile(node, documents_.Require(base), depth + 1);
        for (const Value& entry : layer.Entries()) {
            if (entry.Key() == "children") {
                for (const Value& child : entry.Entries()) ApplyChild(node, child, depth + 1);
            } else if (IsSetting(entry.Key())) {
                node.settings.push_back(entry);
            } else if (entry.Key() != "extends" && entry.Key() != "before") {
                // Whatever key is left must name a component type; "extends" and "before" are
                // handled elsewhere.
                ApplyComponent(node, entry);
            }
        }
    }

    void ApplyChild(NodePlan& node, const Value& entry, int depth) {
        const auto [parent, name] = Locate(node, entry);
        auto& siblings = parent->children;
        auto child = std::ranges::find(siblings, name, &NodePlan::name);
        if (entry.OverrideRule() == Value::Override::Remove) {
            if (child == siblings.end()) entry.Fail("there is nothing to remove");
            siblings.erase(child);
            return;
        }
        const bool isNew = child == siblings.end();
        // "before" has an effect only here, when the child is new; an inherited child keeps its
        // place.
        if (isNew) child = siblings.emplace(PlaceOfNew(siblings, entry));
        // Drops all that was inherited, including the name, which is why the name is set
        // afterwards. The file list goes too, so a base used earlier can be applied again.
        if (entry.OverrideRule() == Value::Override::Replace) *child = {};
        child->name = name;
        Apply(*child, entry, depth);
    }

    static std::vector<NodePlan>::iterator PlaceOfNew(std::vector<NodePlan>& siblings, const Value& entry) {
        const Value* before = entry.Find("before");
        if (!before) return siblings.end();
        const auto place = std::ranges::find(siblings, before->Text(), &NodePlan::name);
        if (place == siblings.end()) before->Fail("there is no such sibling");
        return place;
    }

    static void ApplyComponent(NodePlan& node, const Value& entry) {
        // "AudioSource#hum" splits into the type and the label "hum". Without "#" the label is
        // empty and matches only a component that has no label either.
        const auto parts = Split(entry.Key(), '#');
        const Type* type = Type::Find(parts[0]);
        if (!type || !type->Is(Component::StaticType())) entry.Fail("not a type of component");
        const std::string label(parts.size() > 1 ? parts[1] : "");

        // A subclass takes over an inherited component with its fields; a base class reaches its subclass.
        const auto own = std::ranges::find_if(node.components, [&](const NodePlan::ComponentPlan& component) {
            return component.label == label && (component.type->Is(*type) || type->Is(*component.type));
        });
        if (entry.OverrideRule() == Value::Override::Remove) {
            if (own == node.components.end()) entry.Fail("there is nothing to remove");
            node.components.erase(own);
        } else if (own == node.components.end()) {
            node.components.push_back({type, label, entry});
        } else {
            // Only a more derived type replaces the planned one; an entry that names a base class
            // changes fields and leaves the subclass in place.
            if (type->Is(*own->type)) own->type = type;
            // An entry without a value just asks for the component to be there, and the inherited
            // fields stay.
            if (!entry.IsNone()) own->fields.Merge(entry);
        }
    }

    Documents& documents_;
};

}  // namespace

NodePlan NodePlan::FromFile(Documents& documents, const std::string& path) {
    NodePlan root;
    // The root is named after the last part of the path; its data cannot change that.
    root.name = Split(path, '/').back();
    Planner(documents).ApplyFile(root, *documents.Find(path), 0);
    return root;
}

}  // namespace vf

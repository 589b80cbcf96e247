/*
 * Builds a node tree from a template file in two passes. The constructor makes all nodes and
 * components from the plan; ReadFields then fills the component fields, resolving references
 * through this same loader. With the tree complete by then, a field can refer to a node that comes
 * later in the file. The list of built nodes ties each node to its plan and serves both passes and
 * the lookups.
 */
#include "engine/scene/template_loader.h"

#include "engine/data/type.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/world.h"

namespace vf {

TemplateLoader::TemplateLoader(AssetStore& assets, Node& holder, const std::string& path)
    : assets_(assets), plan_(NodePlan::FromFile(assets.Files(), path)) {
    Build(plan_, holder);
}

void TemplateLoader::Build(const NodePlan& plan, Node& parent) {
    Node& node = parent.Adopt(std::make_unique<Node>(parent.world(), plan.name));
    // Added before its children, so the first entry is the root. The pointer leads into plan_,
    // which must therefore stay unchanged as long as the loader is used.
    built_.push_back({&node, &plan});
    for (const Value& setting : plan.settings) ReadSetting(node, setting);
    for (const auto& component : plan.components) {
        if (component.type->IsAbstract()) component.fields.Fail("the type is abstract");
        // Components are attached in plan order, and later code relies on index i meaning the same
        // one in the node and in the plan. The list starts empty and ReadFields notes in it each
        // field that data sets.
        node.Attach(component.type->Create()).fieldsFromData_ = std::make_unique<std::vector<const Field*>>();
    }
    for (const NodePlan& child : plan.children) Build(child, node);
}

void TemplateLoader::ReadSetting(Node& node, const Value& setting) {
    if (setting.Key() == "layer") {
        node.Layer(ReadLayer(setting));
    } else if (setting.Key() == "tag") {
        const auto& tags = node.world().Settings().tags;
        if (std::ranges::find(tags, setting.Text()) == tags.end()) setting.Fail("unknown tag");
        node.Tag(setting.Text());
    } else {
        Node::StaticType().RequireField(setting).Read(node, setting, *this);
    }
}

void TemplateLoader::ReadFields() {
    for (const auto& [node, plan] : built_) {
        // References that begin with '.' start from this node, so it must be set before its fields
        // are read.
        current_ = node;
        for (size_t i = 0; i < plan->components.size(); ++i) {
            Component& component = *node->components_[i];
            for (const Value& entry : plan->components[i].fields.Entries()) {
                const Field& field = component.GetType().RequireField(entry);
                field.Read(component, entry, *this);
                component.fieldsFromData_->push_back(&field);
            }
        }
    }
    // A loop of its own, so that Validate runs only when the fields of every node are in place.
    for (const auto& [node, plan] : built_) {
        for (size_t i = 0; i < plan->components.size(); ++i) node->components_[i]->Validate(plan->components[i].fields);
    }
}

Object* TemplateLoader::Resolve(const Value& reference, const Wanted& wanted) {
    if (!reference.IsScalar()) return assets_.Resolve(reference, wanted);
    // "/Door:Hinge#left" splits into the path "/Door" and the selector "Hinge#left". Without a ':'
    // the target itself has to match.
    const auto parts = Split(reference.Text(), ':');
    Object& target = FindTarget(reference.WithText(parts[0]));
    return &RequireMatch(parts.size() > 1 ? Select(target, reference.WithText(parts[1])) : target, reference, wanted);
}

Object& TemplateLoader::FindTarget(const Value& path) {
    const std::string& text = path.Text();
    // Without one of these first characters the text names an asset instead of a node in this
    // tree.
    if (!text.starts_with('.') && !text.starts_with('/') && !text.starts_with('$')) {
        return *assets_.Resolve(path, Wanted::Of<Object>());
    }
    Node* node = (text.starts_with('.') ? *current_ : RootOfFile(path)).Find(text);
    if (!node) path.Fail(Concat("there is no node '", text, "'"));
    return *node;
}

Object& TemplateLoader::Select(Object& target, const Value& selector) const {
    // "Hinge#left" asks for a component of type Hinge labelled "left"; without '#' the first
    // component of the type will do. A target that is itself of the type is returned before any
    // label is compared.
    const auto parts = Split(selector.Text(), '#');
    const Type* type = Type::Find(parts[0]);
    if (!type) selector.Fail(Concat("unknown type '", parts[0], "'"));
    if (target.GetType().Is(*type)) return target;

    if (const auto* node = dynamic_cast<Node*>(&target)) {
        const NodePlan* plan = PlanOf(*node);
        for (size_t i = 0; i < node->components_.size(); ++i) {
            const bool labelFits = parts.size() == 1 || (plan && plan->components[i].label == parts[1]);
            if (labelFits && node->components_[i]->GetType().Is(*type)) return *node->components_[i];
        }
    }
    selector.Fail(Concat("the target has no ", selector.Text()));
}

// Null for a node that this loader did not build, such as one from another asset; a selector with
// a label then finds nothing there.
const NodePlan* TemplateLoader::PlanOf(const Node& node) const {
    const auto built = std::ranges::find(built_, &node, &Built::node);
    return built != built_.end() ? built->plan : nullptr;
}

Node& TemplateLoader::RootOfFile(const Value& reference) const {
    // A reference keeps its meaning when its file is nested in another: it starts where that file does.
    for (Node* node = current_; node; node = node->Parent()) {
        const auto& files = PlanOf(*node)->files;
        if (std::ranges::find(files, reference.File()) != files.end()) return *node;
    }
    return Root();
}

Object& RequireMatch(Object& object, const Value& reference, const Wanted& wanted) {
    // Pick may choose something other than the object itself, so callers must use the result and
    // not what they passed in.
    Object* match = wanted.Pick(&object);
    if (!match)
        reference.Fail(Concat("the reference leads to no ", wanted.type ? wanted.type->Name() : "fitting component"));
    return *match;
}

}  // namespace vf

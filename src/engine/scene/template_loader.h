#pragma once

#include "engine/data/loader.h"
#include "engine/scene/node_plan.h"

namespace vf {

class AssetStore;
class Node;

/// Turns a template file into a tree of nodes that is never active, and resolves the references written in it.
class TemplateLoader : public Loader {
public:
    /// Makes the nodes and their components, with no field set yet.
    TemplateLoader(AssetStore& assets, Node& holder, const std::string& path);

    Node& Root() const { return *built_.front().node; }
    void ReadFields();

    Object* Resolve(const Value& reference, const Wanted& wanted) override;

private:
    struct Built {
        Node* node;
        const NodePlan* plan;
    };

    void Build(const NodePlan& plan, Node& parent);
    void ReadSetting(Node& node, const Value& setting);
    const NodePlan* PlanOf(const Node& node) const;
    Node& RootOfFile(const Value& reference) const;
    Object& FindTarget(const Value& path);
    Object& Select(Object& target, const Value& selector) const;

    AssetStore& assets_;
    NodePlan plan_;
    std::vector<Built> built_;
    Node* current_ = nullptr;  ///< The node whose fields are being read.
};

/// What `wanted` picks from the object that a reference leads to. Throws a DataError when that is nothing.
Object& RequireMatch(Object& object, const Value& reference, const Wanted& wanted);

}  // namespace vf

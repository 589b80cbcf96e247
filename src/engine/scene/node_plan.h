#pragma once

#include "engine/data/documents.h"

namespace vf {

class Type;

/// A node as data describes it, after every file that it extends has been laid on top of the one before.
struct NodePlan {
    struct ComponentPlan {
        const Type* type = nullptr;
        std::string label;  ///< Tells apart components of one type: "hum" in `AudioSource#hum`.
        Value fields;
    };

    std::string name;
    std::vector<Value> settings;  ///< Tag, layer and pose; a later entry overrides an earlier one.
    std::vector<ComponentPlan> components;
    std::vector<NodePlan> children;
    std::vector<std::string> files;  ///< The files whose root this node is.

    static NodePlan FromFile(Documents& documents, const std::string& path);
};

}  // namespace vf

#pragma once

#include <string>
#include <vector>

#include "engine/data/asset.h"

namespace vf {

/// What the engine must know before it can load anything else: data/settings/project.yaml.
class ProjectSettings : public Asset {
    VF_TYPE(ProjectSettings, Asset)
public:
    std::string productName;
    std::string version;
    std::vector<std::string> scenes;  ///< Paths by scene index; the game starts in the first.
    std::vector<std::string> layers;  ///< At most 32; the first is the default.
    /// Folders whose files are loaded in the first frames that are drawn, so that their meshes and shaders are ready.
    std::vector<std::string> preload;
    std::vector<std::string> tags;  ///< The tags that a node may carry.

protected:
    void Load(const Value& source, Loader& loader) override;
};

}  // namespace vf

#pragma once

#include <optional>

#include "engine/geometry/mesh_workers.h"

namespace vf {

class DrawContext;
class World;

/// Prepares whatever has been loaded before it is first shown: meshes on worker threads, shaders and
/// textures by drawing nothing with them.
class WarmUp {
public:
    /// Deals with the assets and templates that were loaded since the last call.
    void Update(const World& world, DrawContext& context);
    bool IsDone() const { return !workers_ || workers_->IsIdle(); }
    void Stop() { workers_.reset(); }

private:
    std::optional<MeshWorkers> workers_;
    std::size_t assetsSeen_ = 0;
    int templatesSeen_ = 0;
};

}  // namespace vf

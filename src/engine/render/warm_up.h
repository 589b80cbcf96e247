#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/geometry/mesh_workers.h"

namespace vf {

class DrawContext;
class World;

/// Prepares whatever has been loaded before it is first shown: meshes on worker threads, shaders and
/// textures by drawing nothing with them.
class WarmUp {
public:
    /// Loads one more of the project's `preload` files, and deals with whatever was loaded since the last call.
    void Update(const World& world, DrawContext& context);
    bool IsDone() const { return !workers_ || (toLoad_.empty() && workers_->IsIdle()); }
    void Stop() { workers_.reset(); }

private:
    void Begin(const World& world);
    void LoadNextFile(const World& world);
    void WarmMeshes(const World& world, DrawContext& context);
    void WarmShaders(const World& world, DrawContext& context);

    std::deque<std::string> toLoad_;
    std::optional<MeshWorkers> workers_;
    std::size_t assetsSeen_ = 0;
    int templatesSeen_ = 0;
    bool hasReleasedScratch_ = false;
};

}  // namespace vf

/*
 * Spreads the preparation of assets over many calls. Each Update loads at most one file, gives
 * newly seen meshes to the workers, uploads what they have finished and warms the renderers of
 * newly seen templates. Two counters mark how far the asset list and the template children have
 * been dealt with, so new entries must come at the end of both.
 */
#include "engine/render/warm_up.h"

#include "engine/render/draw_context.h"
#include "engine/render/gl/context.h"
#include "engine/render/mesh_cache.h"
#include "engine/render/renderer.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/world.h"

namespace vf {

void WarmUp::Update(const World& world, DrawContext& context) {
    // The first call, and the first after Stop, lists the files without loading one.
    workers_ ? LoadNextFile(world) : Begin(world);
    // Read before this call's warming, so the release below waits for a call that began with
    // nothing left to load and idle workers. The exchange lets it happen only once.
    const bool wasDone = IsDone();
    WarmMeshes(world, context);
    WarmShaders(world, context);
    context.meshes.UploadExpected();
    if (wasDone && !std::exchange(hasReleasedScratch_, true)) gl::ReleaseFreedMemory();
}

void WarmUp::Begin(const World& world) {
    workers_.emplace();
    for (const std::string& folder : world.Settings().preload) {
        for (const std::string& path : world.Assets().Files().List(folder)) {
            if (!IsFragment(path)) toLoad_.push_back(path);
        }
    }
}

void WarmUp::LoadNextFile(const World& world) {
    if (toLoad_.empty()) return;
    world.Assets().Load(toLoad_.front());
    toLoad_.pop_front();
}

void WarmUp::WarmMeshes(const World& world, DrawContext& context) {
    const auto& assets = world.Assets().All();
    for (; assetsSeen_ < assets.size(); ++assetsSeen_) {
        if (const auto* mesh = dynamic_cast<const Mesh*>(assets[assetsSeen_].get())) workers_->Add(*mesh);
    }
    // Uploading these frees the larger copy in memory.
    for (const auto& [mesh, lod] : workers_->TakeFinished()) {
        if (mesh->IsOnlyDrawn()) context.meshes.Get(*mesh, lod, false);
    }
}

void WarmUp::WarmShaders(const World& world, DrawContext& context) {
    const Node& templates = world.TemplateRoot();
    // Without new templates there is no need to bind the scratch target.
    if (templatesSeen_ >= templates.ChildCount()) return;
    // A driver compiles a shader for each kind of target, so this one is like the scene's.
    context.Scratch({1, 1}, gl::PixelFormat::HalfFloat, gl::Depth::With).Bind();
    context.SetView({}, nullptr);
    for (; templatesSeen_ < templates.ChildCount(); ++templatesSeen_) {
        for (const Renderer* renderer : templates.Child(templatesSeen_).GetAllInChildren<Renderer>(true)) {
            renderer->WarmUp(context);
        }
    }
}

}  // namespace vf

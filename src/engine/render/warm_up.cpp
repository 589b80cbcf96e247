#include "engine/render/warm_up.h"

#include "engine/render/draw_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"

namespace vf {

void WarmUp::Update(const World& world, DrawContext& context) {
    if (!workers_) workers_.emplace();
    const auto& assets = world.Assets().All();
    for (; assetsSeen_ < assets.size(); ++assetsSeen_) {
        if (const auto* mesh = dynamic_cast<const Mesh*>(assets[assetsSeen_].get())) workers_->Add(*mesh);
    }

    const Node& templates = world.TemplateRoot();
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

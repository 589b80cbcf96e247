#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/controls/pointer_router.h"
#include "engine/render/render_scene.h"
#include "engine/scene/system.h"

namespace vf {

class Canvas;
class CanvasDrawer;
class World;

/// Keeps the world's canvases laid out, draws them, and hands them the player's touches.
class CanvasSystem : public System, public Overlay {
public:
    explicit CanvasSystem(World& world);
    ~CanvasSystem() override;

    /// The canvases that are on, bottom first: those in the world, then those on the screen, each by their order.
    std::vector<Canvas*> Canvases() const;

    /// The topmost element that stops a touch at a screen point, if any.
    Node* ElementAt(Vec2 point) const;
    /// The node whose pointer handlers a touch at a screen point would reach: that element or an ancestor.
    /// None where nothing listens, or where a blocker lies on top.
    Node* HandlerAt(Vec2 point) const;

    /// Glyphs that were drawn blank since this world was first drawn, for want of room among the glyph pictures.
    int GlyphsLeftOut() const;

    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

private:
    void EndFrame() override;
    void DrawOverlay(DrawContext& context) override;

    World& world_;
    std::vector<Canvas*> canvases_;
    PointerRouter router_;
    std::unique_ptr<CanvasDrawer> drawer_;
};

}  // namespace vf

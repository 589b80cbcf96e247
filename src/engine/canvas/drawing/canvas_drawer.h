#pragma once

#include "engine/canvas/drawing/painter.h"
#include "engine/canvas/text/glyph_atlas.h"
#include "engine/render/gl/geometry.h"

namespace vf {

class Canvas;
class DrawContext;
class Node;

/// Puts canvases on the screen. It holds the device's resources, so it exists only in a world that is drawn.
class CanvasDrawer {
public:
    explicit CanvasDrawer(const Font& font);

    /// The canvases come bottom first.
    void Draw(std::span<Canvas* const> canvases, DrawContext& context);
    const GlyphAtlas& Glyphs() const { return glyphs_; }

private:
    static void Paint(const Node& node, Area area, DrawState state, const Painter::Sheet& sheet);
    /// Compiles every shader at once, so that none waits for its first use in the middle of a fight.
    void WarmUp(DrawContext& context);
    void Submit(DrawContext& context);

    GlyphAtlas glyphs_;
    Batches batches_;
    gl::Geometry geometry_{gl::Geometry::Usage::Changing};
    std::vector<std::uint32_t> indices_;
    bool isWarm_ = false;
};

}  // namespace vf

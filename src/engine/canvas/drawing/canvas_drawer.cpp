/*
 * Draws all canvases with one walk over their nodes and one upload to the device. Draw empties the
 * batches, Paint walks each canvas and lets its graphics add shapes through a Painter, and Submit
 * sends the joined vertices and indices and makes one draw call for each batch. The canvases share
 * the batches, so shapes from different canvases can end up in the same call.
 */
#include "engine/canvas/drawing/canvas_drawer.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/draw_context.h"
#include "engine/render/gl/state.h"

namespace vf {
namespace {

/// Anything fainter would not change a pixel.
constexpr float kInvisible = 0.004f;

// The names stand in the order of Brush::Kind, which indexes them. A masked glyph gives "GLYPH
// MASKED".
std::string FeaturesOf(const Brush& brush) {
    constexpr std::string_view kKinds[] = {"FLAT", "PICTURE", "PLATE", "GLYPH"};
    return Concat(kKinds[static_cast<int>(brush.kind)], brush.isMasked ? " MASKED" : "");
}

// At a width of 1920, x = 0 goes to -1, 960 to 0 and 1920 to 1. Depth is flattened to 0.
Mat4 PixelsToClip(Vec2 pixels) { return Compose({-1, -1, 0}, kNoRotation, {2.0f / pixels, 0}); }

/// Turns a node about its own place until it is square to the view.
Mat4 TurnToView(const Node& node, const View& view) {
    const Quat turn = LookRotation(view.forward, view.up) * Inverse(node.DrawnRotation());
    // The offset p - turn * p cancels the shift that comes from turning about the world's origin,
    // so the node stays at p.
    return Compose(node.DrawnPosition() - turn * node.DrawnPosition(), turn, Vec3(1));
}

}  // namespace

CanvasDrawer::CanvasDrawer(const Font& font) : glyphs_(font) {
    geometry_.AddStream(sizeof(CanvasVertex), {{0, 4, offsetof(CanvasVertex, position)},
                                               {1, 4, offsetof(CanvasVertex, points)},
                                               {2, 4, offsetof(CanvasVertex, color)},
                                               {3, 4, offsetof(CanvasVertex, window)},
                                               {4, 4, offsetof(CanvasVertex, limits)},
                                               {5, 4, offsetof(CanvasVertex, plateShape)},
                                               {6, 4, offsetof(CanvasVertex, plateTrim)},
                                               {7, 4, offsetof(CanvasVertex, topColor)},
                                               {8, 4, offsetof(CanvasVertex, lipColor)},
                                               {9, 4, offsetof(CanvasVertex, borderColor)}});
}

void CanvasDrawer::Draw(std::span<Canvas* const> canvases, DrawContext& context) {
    batches_.Clear();
    const View& view = context.view;
    for (const Canvas* canvas : canvases) {
        const bool isScreen = canvas->space == CanvasSpace::Screen;
        const Mat4 worldToClip = isScreen ? PixelsToClip(view.size) : view.viewProjection;
        DrawState state;
        if (!isScreen && canvas->faceCamera) state.warp = TurnToView(canvas->node(), view);
        Paint(canvas->node(), {}, state, {batches_, glyphs_, view.size, worldToClip, isScreen});
    }
    if (!batches_.All().empty()) Submit(context);
}

// area and state are copies, so what an effect changes here reaches the node's graphics and
// descendants but not its siblings.
void CanvasDrawer::Paint(const Node& node, Area area, DrawState state, const Painter::Sheet& sheet) {
    if (node.Get<UiRect>()) area = UiRect::AreaOf(node);
    const Mat4 toWorld = sheet.isScreen ? node.Matrix() : node.DrawnMatrix();
    // The effects run before the first graphic, whatever the order of the components, and each
    // sees the warp left by the one before.
    for (const auto& component : node.Components()) {
        const auto* effect = dynamic_cast<const DrawEffect*>(component.get());
        if (effect && component->IsOn()) effect->Affect(state, area, state.warp * toWorld);
    }
    // The tint is inherited, so this drops the children along with the node.
    if (state.tint.a < kInvisible) return;

    for (Graphic* graphic : node.GetAll<Graphic>()) {
        if (!graphic->IsOn() || graphic->Alpha() < kInvisible) continue;
        Painter painter(sheet, state, state.warp * toWorld);
        graphic->Draw(painter, area);
    }
    for (const auto& child : node.Children()) {
        if (IsShownWithParent(*child)) Paint(*child, area, state, sheet);
    }
}

void CanvasDrawer::WarmUp(DrawContext& context) {
    if (std::exchange(isWarm_, true)) return;
    for (const auto kind : {Brush::Kind::Flat, Brush::Kind::Picture, Brush::Kind::Plate, Brush::Kind::Glyph}) {
        // The texture is not part of a shader's features, so four kinds, masked or not, make eight
        // variants.
        for (const bool isMasked : {false, true}) context.shaders.Get("canvas", FeaturesOf({kind, nullptr, isMasked}));
    }
}

void CanvasDrawer::Submit(DrawContext& context) {
    // Not in the very first frame, which should show as soon as it can.
    if (Time::Frame() > 1) WarmUp(context);
    indices_.clear();
    // The batches lie end to end here, so two batches of 6 and 12 indices are drawn from 0 and 6.
    for (const auto& batch : batches_.All())
        indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
    geometry_.SetVertices(0, std::as_bytes(std::span(batches_.Vertices())));
    geometry_.SetIndices(indices_);
    context.triangles += geometry_.TriangleCount();

    gl::Apply({.blend = gl::Blend::Premultiplied});
    size_t first = 0;
    for (const auto& batch : batches_.All()) {
        const gl::Program& program = context.shaders.Get("canvas", FeaturesOf(batch.brush));
        program.Use();
        if (batch.brush.texture) program.Set("uPicture", *batch.brush.texture);
        geometry_.Draw(first, batch.indices.size());
        first += batch.indices.size();
    }
}

}  // namespace vf

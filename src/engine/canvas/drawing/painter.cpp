/*
 * Turns pictures, plates and glyphs into triangle fans for the batches. Each Draw method fills a
 * copy of blank_, which carries the mask's data, and Emit builds the fan, projects it and
 * completes it corner by corner through finish. No shape is cut at a mask's edge here, but one
 * whose box misses the limits, or that has a corner not in front of the camera, is dropped whole.
 */
#include "engine/canvas/drawing/painter.h"

#include "engine/canvas/drawing/tones.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/text/font.h"
#include "engine/canvas/text/glyph_atlas.h"
#include "engine/render/texture.h"

namespace vf {
namespace {

constexpr float kBoundless = 1e6f;
/// Canvas units around a plate for its smoothed edge.
constexpr float kFringe = 2;

/// A triangle fan: a rectangle's corners, or its centre and a part of its edge.
struct Fan {
    // Centre, start, four corners and end are the most that a sweep needs.
    std::array<Vec2, 7> points;
    size_t count = 0;

    void Add(Vec2 point) { points[count++] = point; }
};

Fan FanOver(const Area& area, float sweep) {
    if (std::abs(sweep) >= 1) return {{area.min, area.At({1, 0}), area.max, area.At({0, 1})}, 4};

    const auto onEdge = [&](float turn) {
        const Vec2 way(std::sin(turn * 2 * kPi) * Sign(sweep), std::cos(turn * 2 * kPi));
        // Dividing by the larger part pushes the circle out to the square, so an eighth of a turn
        // meets the corner exactly.
        return area.At(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
    };
    Fan fan{{area.Center(), onEdge(0)}, 2};
    // A sweep of 0.3 passes the corner at 0.125 but not the one at 0.375, so its fan has four
    // points.
    for (float corner = 0.125f; corner < std::abs(sweep); corner += 0.25f) fan.Add(onEdge(corner));
    fan.Add(onEdge(std::abs(sweep)));
    return fan;
}

Vec2 TexturePoint(Vec2 point, const Area& area, const Area& uv) { return uv.At((point - area.min) / area.Size()); }

Vec3 RoundedBox(const Area& area, float radius) {
    const Vec2 half = area.Size() * 0.5f;
    // A radius of 30 on a box of 100 by 40 is cut to 20.
    return {half, std::min({radius, half.x, half.y})};
}

bool IsPlain(const Panel& look) {
    return look.radius + look.border + look.shade + look.lip + look.gloss + look.shadow == 0;
}

}  // namespace

Painter::Painter(const Sheet& sheet, const DrawState& state, const Mat4& toWorld)
    : sheet_(sheet), state_(state), toClip_(sheet.worldToClip * toWorld), limits_{{}, sheet.pixels} {
    // Screen canvases use pixels as world units, so the masks' world box can limit them directly.
    // For other canvases the limit stays the whole screen.
    if (sheet.isScreen && state.bounds) limits_ = limits_.Intersection(state.bounds->Grown(1));
    if (!state.window) return;
    blank_.limits = {limits_.min, limits_.max};
    blank_.window = {RoundedBox(state.window->area, state.window->radius), 0};
    toWindow_ = state.window->fromWorld * toWorld;
    toWindow_[3] -= Vec4(state.window->area.Center(), 0, 0);
}

template <class Finish>
void Painter::Emit(Brush brush, const Area& area, float sweep, CanvasVertex vertex, Finish finish) {
    if (area.IsEmpty()) return;
    brush.isMasked = state_.window.has_value();
    const Fan fan = FanOver(area, sweep);
    std::array<CanvasVertex, std::tuple_size_v<decltype(fan.points)>> vertices;
    // Starts inside out, so that the first corner's Union sets both ends.
    Area bounds{Vec2(kBoundless), Vec2(-kBoundless)};
    for (size_t i = 0; i < fan.count; ++i) {
        const Vec4 point(fan.points[i], 0, 1);
        vertex.position = toClip_ * point;
        const bool isInFrontOfCamera = vertex.position.w > 0;
        if (!isInFrontOfCamera) return;
        // finish may also change the vertex, so it runs before the copy into vertices.
        vertex.points = {finish(vertex, fan.points[i]), Vec2(toWindow_ * point)};
        vertices[i] = vertex;
        const Vec2 pixel = (Vec2(vertex.position) / vertex.position.w + 1.0f) * 0.5f * sheet_.pixels;
        bounds = bounds.Union({pixel, pixel});
    }
    if (bounds.Overlaps(limits_)) sheet_.batches.Add(brush, std::span(vertices).first(fan.count), bounds);
}

void Painter::DrawPicture(const Texture& texture, const Area& area, const Area& uv, const Color& color, float sweep) {
    CanvasVertex vertex = blank_;
    vertex.color = Tinted(color);
    Emit({Brush::Kind::Picture, &texture.Device()}, area, sweep, vertex,
         [&](CanvasVertex&, Vec2 point) { return TexturePoint(point, area, uv); });
}

void Painter::DrawPlate(const Panel& look, const Area& area, float sweep) {
    // Emit's own test would come too late, as the margin gives even an empty plate some size.
    if (area.IsEmpty()) return;
    const auto fromCenter = [&](CanvasVertex&, Vec2 point) { return point - area.Center(); };
    CanvasVertex vertex = blank_;
    vertex.color = look.hollow ? Vec4() : Tinted(look.color);
    if (IsPlain(look)) return Emit({Brush::Kind::Flat}, area, sweep, vertex, fromCenter);

    vertex.plateShape = {RoundedBox(area, look.radius), look.border};
    vertex.plateTrim = {look.lip, look.gloss, look.shadow, look.color.a * Alpha()};
    if (look.hollow) {
        vertex.borderColor = Tinted(look.color);
    } else {
        vertex.topColor = Tinted(Lerp(look.color, LighterTone(look.color), look.shade));
        vertex.lipColor = Tinted(DarkerTone(look.color));
        vertex.borderColor = Tinted(look.borderColor * Color().WithAlpha(look.color.a));
    }
    const Vec2 margin(kFringe, kFringe + look.shadow);
    Emit({Brush::Kind::Plate}, {area.min - margin, area.max + margin}, sweep, vertex, fromCenter);
}

void Painter::DrawGlyph(std::uint32_t glyph, Vec2 pen, float size, float capitalHeight, const Ink& ink) {
    const GlyphAtlas::Glyph& picture = sheet_.glyphs.Find(glyph);
    const Area area{pen + picture.ems.min * size, pen + picture.ems.max * size};
    CanvasVertex vertex = blank_;
    // Without swell the edge is at 0.5; a swell as wide as kReachPixels lowers it to 0.
    vertex.window.w = 0.5f - 0.5f * ink.swell * Font::kPixelsPerEm / Font::kReachPixels;
    Emit({Brush::Kind::Glyph, &sheet_.glyphs.Picture()}, area, 1, vertex, [&](CanvasVertex& corner, Vec2 point) {
        // Unclamped, since corners may lie below the baseline or above the capitals: with a
        // capitalHeight of 10, a corner 2 below the baseline gives -0.2.
        corner.color = LerpUnclamped(Tinted(ink.bottom), Tinted(ink.top), (point.y - pen.y) / capitalHeight);
        return TexturePoint(point, area, picture.uv);
    });
}

Vec4 Painter::Tinted(const Color& color) const {
    const Color tinted = color * state_.tint;
    // Submit blends premultiplied colours, so half opaque white becomes 0.5 in all four channels.
    return {tinted.Rgb() * tinted.a, tinted.a};
}

}  // namespace vf

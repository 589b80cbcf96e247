/*
 * Draws glyphs on first request and packs their pictures into rows of one texture, from left to
 * right and top down. Blank results are remembered too, so a glyph without room is counted once
 * and not tried again.
 */
#include "engine/canvas/text/glyph_atlas.h"

#include <algorithm>

#include "engine/canvas/text/font.h"

namespace vf {
namespace {

/// Room for about 300 glyphs; any beyond that are left blank.
constexpr int kWidth = 2048;
constexpr int kHeight = 1024;

}  // namespace

GlyphAtlas::GlyphAtlas(const Font& font) : font_(font), texture_({kWidth, kHeight}, {.format = gl::PixelFormat::Red}) {}

const GlyphAtlas::Glyph& GlyphAtlas::Find(std::uint32_t glyph) {
    const auto known = glyphs_.find(glyph);
    // References into an unordered_map survive later insertions, so a returned glyph stays valid
    // while others are added.
    return known != glyphs_.end() ? known->second : glyphs_.emplace(glyph, Add(glyph)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(std::uint32_t glyph) {
    const Font::GlyphPicture picture = font_.Draw(glyph);
    // A full row ends here, and the next one starts below its tallest picture.
    if (cursor_.x + picture.size.x > kWidth) {
        cursor_ = {0, cursor_.y + rowHeight_};
        rowHeight_ = 0;
    }
    if (picture.distances.empty()) return {};
    if (cursor_.y + picture.size.y > kHeight) {
        ++leftOut_;
        return {};
    }

    texture_.Write(cursor_, picture.size, picture.distances);
    // Staying a pixel inside the picture keeps the filter from reading the neighbours.
    const Vec2 corner = Vec2(cursor_) + 1.0f;
    const Vec2 size = Vec2(picture.size) - 2.0f;
    // The top left is measured with y up, so the bottom lies below it by the trimmed pixel and the
    // height. Picture rows run downwards, which is why the lower corner takes the larger v below.
    const Vec2 bottomLeft = Vec2(picture.topLeft) + Vec2(1.0f, -1.0f - size.y);
    cursor_.x += picture.size.x;
    rowHeight_ = std::max(rowHeight_, picture.size.y);

    const Vec2 atlas(kWidth, kHeight);
    const float em = Font::kPixelsPerEm;
    return {.ems = {bottomLeft / em, (bottomLeft + size) / em},
            .uv = {(corner + Vec2(0.0f, size.y)) / atlas, (corner + Vec2(size.x, 0.0f)) / atlas}};
}

}  // namespace vf

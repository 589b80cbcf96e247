#pragma once

#include <unordered_map>

#include "engine/canvas/area.h"
#include "engine/render/gl/texture.h"

namespace vf {

class Font;

/// The glyphs of a font in one texture, each added when it is first drawn. They are stored as
/// distances, so one picture serves every size and outline.
class GlyphAtlas {
public:
    struct Glyph {
        Area ems;  ///< Around the pen's position. Empty if there is nothing to draw.
        Area uv;
    };

    explicit GlyphAtlas(const Font& font);

    /// By the typeface's index of the glyph.
    const Glyph& Find(std::uint32_t glyph);
    const gl::Texture& Picture() const { return texture_; }
    /// How many glyphs found no room, and show as blanks.
    int LeftOut() const { return leftOut_; }

private:
    Glyph Add(std::uint32_t glyph);

    const Font& font_;
    gl::Texture texture_;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    IVec2 cursor_{0};
    int rowHeight_ = 0;
    int leftOut_ = 0;
};

}  // namespace vf

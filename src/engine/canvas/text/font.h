#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace vf {

/// One typeface. Lengths are in ems, the text's size being one em.
class Font {
public:
    /// Resolution of the glyph pictures.
    static constexpr int kPixelsPerEm = 80;
    /// How far a picture's distances reach on each side of the edge, which caps an outline's width.
    static constexpr int kReachPixels = 14;

    /// Distances to a glyph's edge, top row first: 128 on the edge, more inside.
    struct GlyphPicture {
        glm::ivec2 size{0};
        glm::ivec2 topLeft{0};  ///< Pixels from the pen's position on the baseline, y up.
        std::vector<std::uint8_t> distances;
    };

    /// Throws if the file is missing or is not a font.
    explicit Font(const std::string& path);
    ~Font();

    /// One character as the typeface sets it beside its neighbours.
    struct Shaped {
        std::uint32_t glyph = 0;  ///< 0 is the typeface's stand-in for a character that it lacks.
        float advance = 0.0f;     ///< How far the pen moves after it, kerning included.
    };

    /// Sets a line of characters with the typeface's own rules for pairs, one entry for each character.
    std::vector<Shaped> Shape(std::u32string_view codes) const;
    float CapitalHeight() const { return capitalHeight_; }
    /// Whether the typeface draws this character, rather than a stand-in.
    bool Has(char32_t code) const;
    /// Empty for a glyph that leaves no mark.
    GlyphPicture Draw(std::uint32_t glyph) const;

private:
    struct Face;

    std::unique_ptr<Face> face_;
    float capitalHeight_ = 0.0f;
};

}  // namespace vf

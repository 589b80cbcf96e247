#pragma once

#include <vector>

#include "engine/canvas/area.h"
#include "engine/canvas/text/rich_text.h"

namespace vf {

class Font;

/// How a text is set into its box.
struct TextFormat {
    Area box;
    float size = 40.0f;
    Vec2 alignment{0.5f};      ///< 0 is left or bottom, 1 is right or top.
    float lineSpacing = 1.0f;  ///< Ems from one baseline to the next.
    bool capitals = false;
    bool wrap = false;
    bool shrink = false;  ///< Lower the size until the text fits the box.

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines, with the place of every symbol in the units of its box.
struct TextLayout {
    /// Side of an inline picture, in ems.
    static constexpr float kSpriteSize = 1.05f;

    struct Placed {
        RichText::Symbol symbol;
        std::uint32_t glyph = 0;  ///< The typeface's, for a letter.
        Vec2 pen{0.0f};           ///< Its left end on the baseline.
        float width = 0.0f;
    };

    static TextLayout Set(const RichText& text, const Font& font, const TextFormat& format);

    /// Index of the link under a point, or `RichText::kNone`.
    int LinkAt(Vec2 point) const;

    std::vector<Placed> placed;
    float size = 0.0f;  ///< After any shrinking.
    float capitalHeight = 0.0f;
    Vec2 extent{0.0f};  ///< The longest line, by the number of lines times their spacing.
};

}  // namespace vf

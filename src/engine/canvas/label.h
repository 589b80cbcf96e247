#pragma once

#include "engine/canvas/anchor.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text/text_layout.h"

namespace vf {

/// Outlined text in its node's rectangle, on the screen or on a world canvas. It understands the tags of RichText.
class Label : public Graphic {
    VF_TYPE(Label, Graphic)
public:
    std::string text;
    float size = 40;  ///< Canvas units per em.
    Alignment align;
    float lineSpacing = 1;  ///< Ems.
    bool capitals = true;
    bool wrap = false;
    bool shrink = true;    ///< Gets smaller rather than leave a rectangle that has a size.
    float outline = 0.1f;  ///< Ems; above 0.15 it is cut off.
    Color outlineColor = Color::Hex(0x1B1040);
    float shadow = 0.08f;  ///< Ems by which the outline is repeated below.
    float shade = 0;       ///< 0 is flat; at 1 the letters' tops are a much lighter tone of the colour.

    /// What the text needs at its full size; wrapped text is as wide as its rectangle allows.
    Vec2 PreferredSize();
    /// The link under a screen point.
    std::optional<RichText::Link> LinkAt(Vec2 point);
    /// Where its letters and pictures stand as it is laid out now, in its node's space: from the lowest baseline to
    /// the top of the capitals. Empty when it shows nothing.
    Area LetterArea();

    void Draw(Painter& painter, const Area& area) override;

private:
    /// A layout and what it was made from, since setting text is too slow for every frame.
    struct Typeset {
        std::string text;
        TextFormat format;
        TextLayout layout;
    };

    void DrawLetter(Painter& painter, const TextLayout& layout, const TextLayout::Placed& item) const;
    void DrawSprite(Painter& painter, const TextLayout& layout, const TextLayout::Placed& item) const;
    TextFormat FormatIn(const Area& area) const;
    const TextLayout& Refresh(std::optional<Typeset>& typeset, const TextFormat& format) const;

    std::optional<Typeset> shown_;
    std::optional<Typeset> measured_;
};

}  // namespace vf

/*
 * Sets tagged text into a layout, then measures, hit-tests or draws that layout. Every path builds
 * a TextFormat and goes through Refresh, which sets the text again only when the text or the
 * format differs from the cached one. Drawing, links and letter bounds share one cache, while
 * measuring has its own.
 */
#include "engine/canvas/label.h"

#include "engine/canvas/drawing/painter.h"
#include "engine/canvas/drawing/tones.h"
#include "engine/canvas/text/typography.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {
namespace {

bool IsLetter(const TextLayout::Placed& item) { return item.symbol.sprite == RichText::kNone; }

void DrawOutlines(Painter& painter, const TextLayout& layout, const Painter::Ink& ink, Vec2 offset) {
    for (const TextLayout::Placed& item : layout.placed) {
        if (IsLetter(item)) painter.DrawGlyph(item.glyph, item.pen + offset, layout.size, layout.capitalHeight, ink);
    }
}

}  // namespace

VF_DESCRIBE(Label) {
    VF_FIELDS(text, size, align, lineSpacing, capitals, wrap, shrink, outline, outlineColor, shadow, shade);
}

Vec2 Label::PreferredSize() {
    // Only wrapped text is held to the rectangle's width. Shrinking is off so that the answer is
    // the full size, and the separate cache keeps this format from replacing the drawn layout.
    TextFormat format = FormatIn({{}, {wrap ? UiRect::AreaOf(node()).Size().x : 0, 0}});
    format.shrink = false;
    return Refresh(measured_, format).extent;
}

std::optional<RichText::Link> Label::LinkAt(Vec2 point) {
    const TextLayout& layout = Refresh(shown_, FormatIn(UiRect::AreaOf(node())));
    const int link = layout.LinkAt(Vec2(node().InverseTransformPoint({point, 0})));
    if (link == RichText::kNone) return std::nullopt;
    // The layout was just brought up to date with this text, so parsing it again gives the same
    // links in the same order.
    return RichText::Parse(text).links[link];
}

Area Label::LetterArea() {
    const TextLayout& layout = Refresh(shown_, FormatIn(UiRect::AreaOf(node())));
    std::optional<Area> letters;
    for (const TextLayout::Placed& item : layout.placed) {
        // Spaces and items without width must not stretch the bounds.
        if (item.symbol.code == U' ' || item.width <= 0) continue;
        const Area box{item.pen, item.pen + Vec2(item.width, layout.capitalHeight)};
        letters = letters ? letters->Union(box) : box;
    }
    return letters.value_or(Area{});
}

void Label::Draw(Painter& painter, const Area& area) {
    const TextLayout& layout = Refresh(shown_, FormatIn(area));
    if (outline > 0) {
        // The outline fades sooner than the letters, or it would show through them and turn them dark.
        const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a * color.a * painter.Alpha());
        // The shadow is the outline moved down. Both go under all the letters in passes of their
        // own, or one letter's outline would cover its neighbour.
        if (shadow > 0) DrawOutlines(painter, layout, {ink, ink, outline}, {0, -shadow * layout.size});
        DrawOutlines(painter, layout, {ink, ink, outline}, {});
    }
    for (const TextLayout::Placed& item : layout.placed) {
        IsLetter(item) ? DrawLetter(painter, layout, item) : DrawSprite(painter, layout, item);
    }
}

void Label::DrawLetter(Painter& painter, const TextLayout& layout, const TextLayout::Placed& item) const {
    // A tag's colour replaces the label's, but the label's opacity still multiplies it, so tagged
    // letters fade along with the rest.
    const Color face = item.symbol.color ? *item.symbol.color * Color().WithAlpha(color.a) : color;
    const Color top = shade > 0 ? Lerp(face, LighterTone(face), shade) : face;
    painter.DrawGlyph(item.glyph, item.pen, layout.size, layout.capitalHeight, {face, top});
}

void Label::DrawSprite(Painter& painter, const TextLayout& layout, const TextLayout::Placed& item) const {
    const Texture* sprite = Typography::Of(world()).Sprite(item.symbol.sprite);
    // A square as wide as the item's advance, centred on half the height of the capitals.
    const Area area = Area::Around(item.pen + Vec2(item.width, layout.capitalHeight) * 0.5f, Vec2(item.width));
    if (sprite) painter.DrawPicture(*sprite, area, {{0, 0}, {1, 1}}, Color().WithAlpha(color.a));
}

TextFormat Label::FormatIn(const Area& area) const {
    return {area, size, align.share, lineSpacing, capitals, wrap, shrink && !area.IsEmpty()};
}

const TextLayout& Label::Refresh(std::optional<Typeset>& typeset, const TextFormat& format) const {
    // Colours, outline and shade are not compared because they are applied while drawing, so
    // animating them costs no new layout. The returned reference holds until the same cache is
    // refreshed with other input.
    if (!typeset || typeset->text != text || typeset->format != format) {
        typeset = {text, format, TextLayout::Set(RichText::Parse(text), Typography::Of(world()).GetFont(), format)};
    }
    return typeset->layout;
}

}  // namespace vf

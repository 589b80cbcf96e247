#include "engine/canvas/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/canvas/text/font.h"

namespace vf {
namespace {

constexpr float kShrinkStep = 0.96f;
/// Share of its size below which a text would rather overflow than become unreadable.
constexpr float kSmallestShrink = 0.3f;

using Symbols = std::span<const TextLayout::Placed>;

/// A run of symbols, without the space or line break that ends it.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float ems = 0.0f;
};

/// Stands for an inline picture while the text is shaped, and takes no part in the kerning.
constexpr char32_t kPictureMark = U'\uFFFC';

/// The symbols with their glyphs and widths in ems, not yet placed.
std::vector<TextLayout::Placed> Measure(const RichText& text, const Font& font, bool capitals) {
    std::vector<TextLayout::Placed> measured;
    std::u32string codes;
    for (RichText::Symbol symbol : text.symbols) {
        if (capitals && symbol.code >= U'a' && symbol.code <= U'z') symbol.code -= U'a' - U'A';
        codes += symbol.sprite != RichText::kNone ? kPictureMark : symbol.code;
        measured.push_back({symbol, 0, Vec2(0.0f), 0.0f});
    }
    const std::vector<Font::Shaped> shaped = font.Shape(codes);
    for (std::size_t i = 0; i < measured.size(); ++i) {
        const bool isSprite = measured[i].symbol.sprite != RichText::kNone;
        measured[i].glyph = shaped[i].glyph;
        measured[i].width = isSprite ? TextLayout::kSpriteSize : shaped[i].advance;
    }
    return measured;
}

/// The longest line from `begin` that ends between words; a word too long for a line overflows.
Line TakeLine(Symbols symbols, std::size_t begin, float maxEms) {
    Line line{begin, begin, 0.0f};
    Line upToLastSpace = line;
    for (; line.end < symbols.size() && symbols[line.end].symbol.code != U'\n'; ++line.end) {
        if (symbols[line.end].symbol.code == U' ') upToLastSpace = line;
        line.ems += symbols[line.end].width;
        if (line.ems > maxEms && upToLastSpace.end > begin) return upToLastSpace;
    }
    return line;
}

std::vector<Line> BreakLines(Symbols symbols, const TextFormat& format, float size) {
    const float maxEms = format.wrap ? format.box.Size().x / size : std::numeric_limits<float>::max();
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < symbols.size(); begin = lines.back().end + 1) {
        lines.push_back(TakeLine(symbols, begin, maxEms));
    }
    return lines;
}

float LongestEms(std::span<const Line> lines) {
    return lines.empty() ? 0.0f : std::ranges::max(lines, {}, &Line::ems).ems;
}

/// From the top of the first line's capitals to the last baseline.
float HeightEms(std::span<const Line> lines, const Font& font, const TextFormat& format) {
    return font.CapitalHeight() + (static_cast<float>(lines.size()) - 1.0f) * format.lineSpacing;
}

float SizeThatFits(Symbols symbols, const Font& font, const TextFormat& format) {
    const Vec2 room = format.box.Size();
    float size = format.size;
    for (; size > format.size * kSmallestShrink; size *= kShrinkStep) {
        const auto lines = BreakLines(symbols, format, size);
        if (LongestEms(lines) * size <= room.x && HeightEms(lines, font, format) * size <= room.y) break;
    }
    return size;
}

}  // namespace

TextLayout TextLayout::Set(const RichText& text, const Font& font, const TextFormat& format) {
    TextLayout layout;
    if (format.size <= 0.0f) return layout;

    const auto symbols = Measure(text, font, format.capitals);
    const float size = format.shrink ? SizeThatFits(symbols, font, format) : format.size;
    const auto lines = BreakLines(symbols, format, size);
    layout.size = size;
    layout.capitalHeight = font.CapitalHeight() * size;
    layout.extent = Vec2(LongestEms(lines), static_cast<float>(lines.size()) * format.lineSpacing) * size;

    const Vec2 anchor = format.box.At(format.alignment);
    const float top = anchor.y + HeightEms(lines, font, format) * size * (1.0f - format.alignment.y);
    Vec2 pen(0.0f, top - layout.capitalHeight);
    for (const Line& line : lines) {
        pen.x = anchor.x - line.ems * size * format.alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            layout.placed.push_back({symbols[i].symbol, symbols[i].glyph, pen, symbols[i].width * size});
            pen.x += layout.placed.back().width;
        }
        pen.y -= format.lineSpacing * size;
    }
    return layout;
}

int TextLayout::LinkAt(Vec2 point) const {
    for (const Placed& item : placed) {
        const Area reach{item.pen - Vec2(0.0f, 0.25f * size), item.pen + Vec2(item.width, 0.9f * size)};
        if (item.symbol.link != RichText::kNone && reach.Contains(point)) return item.symbol.link;
    }
    return RichText::kNone;
}

}  // namespace vf

/*
 * Follows text from its source to the screen: parsing tags and UTF-8 into symbols, setting the
 * symbols as glyphs in a box, and finding a link under a point. The parsing tests look at symbols
 * alone, while the layout tests take their font from a world and measure the result, so they
 * depend on its real widths.
 */
#include <set>

#include "engine/canvas/label.h"
#include "engine/canvas/text/typography.h"
#include "support/test_world.h"

namespace vf {
namespace {

/// The symbols as ASCII, with @ for a sprite and ~ for any other character.
std::string Shown(const RichText& text) {
    std::string shown;
    for (const auto& symbol : text.symbols) {
        // The sprite is tested first, because such a symbol stands for a picture and not for its
        // code.
        shown += symbol.sprite != RichText::kNone ? '@' : symbol.code < 128 ? static_cast<char>(symbol.code) : '~';
    }
    return shown;
}

TEST(RichText, ShowsWhatIsNotAWellFormedTagAsWritten) {
    // A closing tag with nothing to close vanishes, while a tag with a bad value stays visible.
    // The index of 99999999999 is too large for 32 bits and must not wrap round to a valid one. In
    // the last case the cut-off sequence E2 82 gives one question mark, and the stray 80 and the
    // lone F0 one each.
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=#FF0000>b</color>c", "abc"},
        {"5 <sprite index=2>", "5 @"},
        {"1 < 2 <color=#00FF00>x", "1 < 2 x"},
        {"</color></link>x", "x"},
        {"<color=#GG0000>", "<color=#GG0000>"},
        {"<sprite index=-1><sprite index=>", "<sprite index=-1><sprite index=>"},
        {"<sprite index=99999999999>", "<sprite index=99999999999>"},
        {"<><color=#FF0000", "<><color=#FF0000"},
        {"caf\xC3\xA9\r\n", "caf~\n"},
        {"\xE2\x82z\x80\xF0", "?z??"},
    };
    for (const auto& [source, shown] : cases) EXPECT_EQ(Shown(RichText::Parse(source)), shown) << source;
}

TEST(RichText, ColoursNest) {
    const auto symbols = RichText::Parse("<color=#FF0000>a<color=#0000FF00>b</color>c</color>d").symbols;
    // Eight digits carry alpha in the last two, here 0. Closing a tag returns to the colour around
    // it, and d, outside both, has none of its own.
    EXPECT_EQ(symbols[1].color, Color::Hex(0x0000FF, 0));
    EXPECT_EQ(symbols[2].color, Color::Hex(0xFF0000));
    EXPECT_FALSE(symbols[3].color);
}

TEST(TextLayout, WrappingAndShrinkingKeepTheTextInItsBox) {
    struct Case {
        bool wrap, shrink;
        size_t lines;
    };
    const TestWorld world;
    const Area box{{0, 0}, {400, 300}};
    const RichText text = RichText::Parse("UNLOCK RANDOM HEROES");
    // At size 60 the words do not fit side by side: wrapping puts each on its own line, shrinking
    // keeps one line with smaller letters.
    for (const Case c : {Case{true, false, 3}, Case{false, true, 1}}) {
        const auto layout = TextLayout::Set(text, Typography::Of(*world).GetFont(),
                                            {.box = box, .size = 60, .wrap = c.wrap, .shrink = c.shrink});
        std::set<float> baselines;
        for (const auto& item : layout.placed) {
            // Symbols of one line share a pen height, so the number of different heights is the
            // number of lines.
            baselines.insert(item.pen.y);
            EXPECT_TRUE(box.Contains(item.pen) && box.Contains(item.pen + Vec2(item.width, layout.capitalHeight)));
        }
        EXPECT_EQ(baselines.size(), c.lines);
        EXPECT_GT(layout.extent.x, 250) << "it is no smaller than it must be";
    }
}

TEST(TextLayout, SetsPairsByTheTypefacesKerning) {
    const TestWorld world;
    const Font& font = Typography::Of(*world).GetFont();
    const auto width = [&](const std::string& text) {
        return TextLayout::Set(RichText::Parse(text), font, {.size = 100}).extent.x;
    };
    // Letters that lean into each other's room are set closer than each alone would stand; others are not.
    for (const std::string pair : {"AV", "LT", "TA", "VA"}) {
        // The margin of 1 is a hundredth of the type size, enough to tell kerning from rounding.
        EXPECT_LT(width(pair), width(pair.substr(0, 1)) + width(pair.substr(1)) - 1) << pair;
    }
    EXPECT_NEAR(width("HH"), 2 * width("H"), 0.01);
    // A picture takes no part in it, and each letter keeps a glyph of its own.
    const auto layout = TextLayout::Set(RichText::Parse("A<sprite index=0>V"), font, {.size = 100});
    ASSERT_EQ(layout.placed.size(), 3u);
    EXPECT_NEAR(layout.placed[1].width, TextLayout::kSpriteSize * 100, 0.01);
    // A and V must each keep their own glyph although the picture between them has none from the
    // font.
    EXPECT_NE(layout.placed[0].glyph, layout.placed[2].glyph);
}

TEST(Label, FindsTheLinkUnderAPoint) {
    TestWorld world;
    // The raw string leaves the backslashes to the YAML reader, which turns them into a line break
    // and quotes.
    auto& label = world.Spawn<Label>(R"(
        extends: templates/ui/kit/screen
        Label: {size: 100, text: "Read our\n<link=\"terms\">fine <color=#FF0000>Terms</color></link>"})");
    // The two lines are about 50 pixels high and meet at the middle, 480. So 505 is on the first,
    // and 455 on the second, where x = 20 is left of the link.
    EXPECT_FALSE(label.LinkAt({270, 505}));
    EXPECT_FALSE(label.LinkAt({20, 455}));
    const auto link = label.LinkAt({270, 455});
    ASSERT_TRUE(link);
    EXPECT_EQ(link->id, "terms");
    EXPECT_EQ(link->text, "fine Terms");
}

}  // namespace
}  // namespace vf

/*
 * Turns tagged UTF-8 text into a flat list of symbols, each carrying the colour and link open at
 * its place. The parser tries a tag first and otherwise takes one character, so every pass
 * consumes input and the loop ends. Malformed or unknown tags stay visible as plain text.
 */
#include "engine/canvas/text/rich_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <utility>

#include "engine/base/text.h"

namespace vf {
namespace {

/// Removes one UTF-8 character from the front of `text`, which must not be empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length: 0xC3 has two, so two bytes follow
    // the pattern, and 0xC3 0xA9 becomes 3 << 6 | 0x29 = 0xE9. Plain ASCII has none.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is left in place and read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
        code = code << 6 | static_cast<char32_t>(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

/// The value of a tag such as `color=#FFFFFF` or `link="terms"`, if it begins with `prefix`.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    const bool isQuoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
    return isQuoted ? tag.substr(1, tag.size() - 2) : tag;
}

class Parser {
public:
    RichText Parse(std::string_view source) && {
        while (!source.empty()) {
            if (!TakeTag(source)) TakeSymbol(source);
        }
        return std::move(result_);
    }

private:
    bool TakeTag(std::string_view& source) {
        if (source.front() != '<') return false;
        // Another opening bracket before the closing one means that the first was only text: in "a
        // < b </color>" the tag starts at the second.
        const auto end = source.find_first_of("<>", 1);
        if (end == std::string_view::npos || source[end] != '>') return false;
        if (!Apply(source.substr(1, end - 1))) return false;
        source.remove_prefix(end + 1);
        return true;
    }

    // Returning false makes the tag show as text, so nothing may have been changed by then.
    bool Apply(std::string_view tag) {
        if (const auto color = ValueOf(tag, "color=")) return OpenColor(*color);
        if (const auto index = ValueOf(tag, "sprite index=")) return AddSprite(*index);
        if (const auto id = ValueOf(tag, "link=")) {
            // Links do not nest: a new one takes over from the one that is open, and the closing
            // tag leaves none. Colours do nest, and a closing tag returns to the colour before.
            link_ = static_cast<int>(result_.links.size());
            result_.links.push_back({std::string(*id), {}});
        } else if (tag == "/link") {
            link_ = RichText::kNone;
        } else if (tag == "/color") {
            if (!colors_.empty()) colors_.pop_back();
        } else {
            return false;
        }
        return true;
    }

    bool OpenColor(std::string_view hex) {
        const auto color = ParseColor(hex);
        if (color) colors_.push_back(*color);
        return color.has_value();
    }

    bool AddSprite(std::string_view digits) {
        int index = 0;
        const char* last = digits.data() + digits.size();
        const auto [end, error] = std::from_chars(digits.data(), last, index);
        // The whole value must be a number, so "3x" is refused instead of read as 3.
        if (error != std::errc() || end != last || index < 0) return false;
        Add(0, index);
        return true;
    }

    void TakeSymbol(std::string_view& source) {
        const std::string_view before = source;
        const char32_t code = TakeCharacter(source);
        if (code == U'\r') return;
        Add(code, RichText::kNone);
        if (link_ != RichText::kNone) {
            // An open link is always the last in the list. It collects the source bytes of its
            // characters, without tags or carriage returns.
            result_.links.back().text += before.substr(0, before.size() - source.size());
        }
    }

    void Add(char32_t code, int sprite) {
        auto& symbol = result_.symbols.emplace_back();
        symbol.code = code;
        symbol.sprite = sprite;
        symbol.link = link_;
        if (!colors_.empty()) symbol.color = colors_.back();
    }

    RichText result_;
    std::vector<Color> colors_;
    int link_ = RichText::kNone;
};

}  // namespace

RichText RichText::Parse(std::string_view source) { return Parser().Parse(source); }

}  // namespace vf

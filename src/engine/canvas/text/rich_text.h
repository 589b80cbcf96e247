#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace vf {

/// A label's text with its tags resolved: `<color=#RRGGBB>` or `<color=#RRGGBBAA>` up to
/// `</color>`, `<link="id">` up to `</link>`, and `<sprite index=N>`.
struct RichText {
    static constexpr int kNone = -1;

    /// One character or inline picture.
    struct Symbol {
        char32_t code = 0;
        int sprite = kNone;
        int link = kNone;  ///< Index into `links`.
        std::optional<Color> color;
    };

    struct Link {
        std::string id;
        std::string text;  ///< What stands between the two tags, without any inner tags.
    };

    /// Accepts any bytes: what is not a well-formed tag is shown as written, a tag left open
    /// lasts to the end, and broken UTF-8 becomes question marks.
    static RichText Parse(std::string_view source);

    std::vector<Symbol> symbols;
    std::vector<Link> links;
};

}  // namespace vf

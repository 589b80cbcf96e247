#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vf {

/// Standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// White space is skipped. Nothing when the rest is not padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// The little-endian UTF-16 bytes of UTF-8 text, without a byte-order mark.
/// A malformed sequence becomes the replacement character.
std::string ToUtf16(std::string_view utf8);
/// The UTF-8 text of little-endian UTF-16 bytes. Nothing for an odd length or half a pair.
std::optional<std::string> FromUtf16(std::string_view bytes);

}  // namespace vf

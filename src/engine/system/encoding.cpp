/*
 * Converts between raw bytes and Base64, and between UTF-8 and little-endian UTF-16. The UTF
 * converters eat their input from the front: runs of ASCII are copied directly, and the rest goes
 * one character at a time through the Take and Append helpers, with a char32_t in between. Bad
 * UTF-8 is replaced and reading goes on, while bad UTF-16 ends the conversion with nothing. Base64
 * is decoded by a quick strict pass first and by nettle when that pass declines.
 */
#include "engine/system/encoding.h"

#include <nettle/base64.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace vf {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighHalf = 0xD800;
constexpr char32_t kFirstLowHalf = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

// The ten low bits carry data, so clearing them leaves the mark of the half: 0xD83D becomes
// 0xD800.
bool IsHighHalf(char32_t unit) { return (unit & ~0x3FFu) == kFirstHighHalf; }
bool IsLowHalf(char32_t unit) { return (unit & ~0x3FFu) == kFirstLowHalf; }

int Utf8Length(char32_t character) {
    if (character < 0x80) return 1;
    if (character < 0x800) return 2;
    return character < kFirstPaired ? 3 : 4;
}

// The view must not be empty; callers check before they take.
std::uint8_t TakeByte(std::string_view& bytes) {
    const auto byte = static_cast<std::uint8_t>(bytes.front());
    bytes.remove_prefix(1);
    return byte;
}

char32_t TakeUtf8(std::string_view& text) {
    const std::uint8_t lead = TakeByte(text);
    // The leading one bits of the first byte give the sequence's length: none for ASCII, one for a
    // stray continuation byte, two to four for a real lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // For E2 82 AC the length is 3 and the mask 0x0F, which leaves 2. Each further byte adds six
    // bits: 0x82, then 0x20AC.
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in the text, as it may begin the next character: E2 41 gives
        // a replacement and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (TakeByte(text) & 0x3Fu);
    }
    // Comparing lengths rejects overlong forms: C0 80 decodes to 0, which needs one byte and not
    // two.
    const bool isValid = Utf8Length(character) == length && character <= kLastCharacter && !IsHighHalf(character) &&
                         !IsLowHalf(character);
    return isValid ? character : kReplacement;
}

void AppendUtf8(std::string& text, char32_t character) {
    const int length = Utf8Length(character);
    // The cast to char keeps the low byte of the shifted mark: 0xF00 >> 2 is 0x3C0, which leaves
    // 0xC0, the lead of a two-byte sequence.
    const char32_t lengthMark = length == 1 ? 0 : 0xF00u >> length;
    text += static_cast<char>(lengthMark | character >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
    }
}

// Takes two bytes, so the caller must have made sure that the length is even.
char32_t TakeUnit(std::string_view& bytes) {
    const char32_t low = TakeByte(bytes);
    return low | char32_t{TakeByte(bytes)} << 8;
}

void AppendUnit(std::string& bytes, char32_t unit) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    return text;
}

namespace {

constexpr std::string_view kBase64Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotALetter = 0xFF;

constexpr std::array<std::uint8_t, 256> kBase64Values = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNotALetter);
    for (size_t value = 0; value < kBase64Letters.size(); ++value) {
        values[static_cast<std::uint8_t>(kBase64Letters[value])] = static_cast<std::uint8_t>(value);
    }
    return values;
}();

/// The common case of a save, in one pass: whole groups of four letters, padded at the end only. Nothing for any other
/// text, which the general decoder then reads.
std::optional<std::string> FromPlainBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    // An equals sign anywhere else is looked up like a letter and fails there.
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::string bytes(text.size() / 4 * 3, '\0');
    char* out = bytes.data();
    for (size_t at = 0; at < text.size(); at += 4) {
        std::uint32_t group = 0;
        for (size_t letter = 0; letter < 4; ++letter) {
            const bool isPadding = at + letter >= text.size() - padding;
            // Padding counts as zero bits. "TQ==" gives the group 0x4D0000, so the bytes 4D 00 00,
            // and the resize below cuts the two zeros to leave "M".
            const std::uint8_t value = isPadding ? 0 : kBase64Values[static_cast<std::uint8_t>(text[at + letter])];
            if (value == kNotALetter) return std::nullopt;
            group = group << 6 | value;
        }
        *out++ = static_cast<char>(group >> 16);
        *out++ = static_cast<char>(group >> 8 & 0xFF);
        *out++ = static_cast<char>(group & 0xFF);
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace

std::optional<std::string> FromBase64(std::string_view text) {
    if (std::optional<std::string> bytes = FromPlainBase64(text)) return bytes;
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    std::size_t size = bytes.size();
    base64_decode_ctx context;
    base64_decode_init(&context);
    // The update stores the number of bytes really written in `size`. The final call fails when
    // the text stops in the middle of a group.
    if (!base64_decode_update(&context, &size, reinterpret_cast<std::uint8_t*>(bytes.data()), text.size(),
                              text.data()) ||
        !base64_decode_final(&context)) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

std::string ToUtf16(std::string_view utf8) {
    std::string bytes;
    // Enough for any input, as no UTF-8 byte yields more than two bytes here: four bytes become
    // one pair of units, and a lone bad byte one unit.
    bytes.reserve(2 * utf8.size());
    while (!utf8.empty()) {
        // Nearly all of a save is ASCII, which goes over a run at a time.
        const size_t ascii = std::ranges::find_if(utf8, [](char c) { return (c & 0x80) != 0; }) - utf8.begin();
        if (ascii > 0) {
            const size_t start = bytes.size();
            // The new bytes are zero, which is already the high half of each ASCII unit, so the
            // loop writes only the low ones.
            bytes.resize(start + 2 * ascii);
            for (size_t i = 0; i < ascii; ++i) bytes[start + 2 * i] = utf8[i];
            utf8.remove_prefix(ascii);
            continue;
        }
        const char32_t character = TakeUtf8(utf8);
        if (character < kFirstPaired) {
            AppendUnit(bytes, character);
        } else {
            // U+1F600 less 0x10000 is 0xF600. Its upper bits, 0x3D, give D83D and its lower ten,
            // 0x200, give DE00.
            AppendUnit(bytes, kFirstHighHalf + ((character - kFirstPaired) >> 10));
            AppendUnit(bytes, kFirstLowHalf + (character & 0x3FF));
        }
    }
    return bytes;
}

std::optional<std::string> FromUtf16(std::string_view bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string text;
    text.reserve(bytes.size() / 2);
    while (!bytes.empty()) {
        // A run of ASCII, at a time.
        size_t ascii = 0;
        while (2 * ascii < bytes.size() && static_cast<std::uint8_t>(bytes[2 * ascii]) < 0x80 &&
               bytes[2 * ascii + 1] == 0) {
            ++ascii;
        }
        if (ascii > 0) {
            for (size_t i = 0; i < ascii; ++i) text += bytes[2 * i];
            bytes.remove_prefix(2 * ascii);
            continue;
        }
        char32_t character = TakeUnit(bytes);
        if (IsLowHalf(character)) return std::nullopt;
        if (IsHighHalf(character)) {
            // At the end of the input 0 stands in, which is no low half, so a cut pair is refused
            // below.
            const char32_t low = bytes.empty() ? 0 : TakeUnit(bytes);
            if (!IsLowHalf(low)) return std::nullopt;
            character = kFirstPaired + ((character - kFirstHighHalf) << 10) + (low - kFirstLowHalf);
        }
        AppendUtf8(text, character);
    }
    return text;
}

}  // namespace vf

/*
 * Fixed byte strings and round trips pin down the conversions to UTF-16 and Base64; malformed
 * UTF-8 is replaced, while broken UTF-16 and Base64 are refused.
 */
#include "engine/system/encoding.h"

#include <gtest/gtest.h>

namespace vf {
namespace {

using namespace std::string_literals;

TEST(Encoding, Utf16CoversEveryLengthOfCharacter) {
    const std::string text = "a\u00E9\u20AC\U0001F44A";
    // The s suffix keeps the zero bytes. The last character takes two units, D83D DC4A, each with
    // its low byte first.
    const std::string bytes = "a\0\xE9\0\xAC\x20\x3D\xD8\x4A\xDC"s;
    EXPECT_EQ(ToUtf16(text), bytes);
    EXPECT_EQ(FromUtf16(bytes), text);
}

TEST(Encoding, MalformedUtf8BecomesTheReplacementCharacter) {
    // Each sequence, even one of four bytes, gives a single U+FFFD.
    for (const char* text : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF"}) {
        EXPECT_EQ(ToUtf16(text), "\xFD\xFF");
    }
}

TEST(Encoding, Base64ComesBackWholeWithOrWithoutWhiteSpace) {
    std::string bytes;
    for (int size = 0; size < 20; ++size, bytes += static_cast<char>(size * 97)) {
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes) << size;
    }
    // In "Zh==" the four bits left over are not zero, and they are ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"Zm9v", "foo"}, {"Zm8=", "fo"}, {"Zh==", "f"}, {" Zm9v\n", "foo"}, {"Zm\r\n8=", "fo"}};
    for (const auto& [text, decoded] : cases) EXPECT_EQ(FromBase64(text), decoded) << text;
}

TEST(Encoding, BrokenInputIsRefused) {
    for (const std::string& bytes : {"a"s, "\x3D\xD8"s, "\x4A\xDC"s, "\x3D\xD8z\0"s}) {
        EXPECT_FALSE(FromUtf16(bytes));
    }
    for (const char* text : {"Zm9v!", "Zm8", "Zg==Zg==", "====", "Z===", "Zg=a"})
        EXPECT_FALSE(FromBase64(text)) << text;
}

}  // namespace
}  // namespace vf

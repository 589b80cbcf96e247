/*
 * Pins down the exact texts and numbers that ConvertFormat, the ranges and the interpolation give,
 * mostly with table rows and single values at the points where the result changes form.
 */
#include "core/text/convert_format.h"

#include <set>

#include "core/studio/iterpolation.h"
#include "core/studio/ranges.h"
#include "support/test_world.h"

namespace vf {
namespace {

TEST(ConvertFormat, ShortNumberTexts) {
    // 9999 just gets a separator while 12500 is shortened, -25000 keeps all its digits, and beyond
    // T the number grows instead of the suffix. 15000 shows its zero decimal, 20000 does not.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},         {999, "999"},        {999.5, "999.5"}, {9999, "9,999"}, {12500, "12.5K"},
        {15000, "15.0K"}, {20000, "20K"},      {1e6, "1M"},      {1.5e6, "1.5M"}, {3.24e9, "3.2B"},
        {2e12, "2T"},     {-25000, "-25,000"}, {5e15, "5,000T"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(ConvertFormat::Number(number), text);
    EXPECT_EQ(ConvertFormat::Number(12340, 2), "12.34K");
}

TEST(ConvertFormat, RoundingCutsTowardsZeroAndSaturates) {
    EXPECT_EQ(ConvertFormat::RoundNumber(12.39, 1), 12.3);
    EXPECT_EQ(ConvertFormat::RoundNumber(-1.27, 1), -1.2);
    // The scaled number stops at the largest 32-bit int, 2147483647, and is then divided by 10.
    EXPECT_EQ(ConvertFormat::RoundNumber(1e300, 1), 214748364.7);
}

TEST(ConvertFormat, TimesAndColours) {
    EXPECT_EQ(ConvertFormat::ToTime(125.9f), "02:05");
    EXPECT_EQ(ConvertFormat::ToTime(6000), "100:00");
    EXPECT_EQ(ConvertFormat::DateTimeToTime(0) / 86400, 719162) << "days from year 1 to 1970";
    // Half alpha is 127.5 of 255, which rounds to 128, or 80 in hex.
    EXPECT_EQ(ConvertFormat::ColorString("Hi", Color::Hex(0x19D8FF, 0.5f)), "<color=#19D8FF80>Hi</color>");
}

TEST(Ranges, DrawsIncludeBothBoundsAndVectorsStayOnTheirLine) {
    const TestWorld world;
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(Vantor::IntRange{1, 3}.RandomValue());
    EXPECT_EQ(drawn, (std::set{1, 2, 3}));

    const Vec3 point = Vantor::Vector3Range{Vec3(0), Vec3(1, 2, 4)}.RandomValue();
    // One random share serves all three axes, and x, running from 0 to 1, is that share.
    EXPECT_TRUE(Near(point, Vec3(1, 2, 4) * point.x));
    // 10 + 0.59 * 10 is 15.9, cut to 15. The inverse, 9 / 10, is cut to 0 in the same way.
    EXPECT_EQ((Vantor::IntRange{10, 20}.GetValue(0.59f)), 15);
    EXPECT_EQ((Vantor::IntRange{10, 20}.GetInverseValue(19)), 0);
}

TEST(Iterpolation, ReadsBetweenEvenlySpacedValues) {
    const float table[] = {0, 10, 30};
    // Three values sit at times 0, 0.5 and 1, so 0.75 lies midway between 10 and 30 and gives 20.
    for (const auto& [time, value] : {std::pair{0.25f, 5.0f}, {0.5f, 10.0f}, {0.75f, 20.0f}, {1.0f, 30.0f}}) {
        EXPECT_EQ(Interpolation::Iterpolation::IteprolateValue(time, table), value);
    }
}

}  // namespace
}  // namespace vf

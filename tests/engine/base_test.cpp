/*
 * Pins down conventions other code builds on: the sense and order of rotations, the spelling of
 * numbers and the bounds of smooth curves.
 */
#include "engine/base/curve.h"
#include "support/test_world.h"

namespace vf {
namespace {

TEST(Math, RotationsAreLeftHandedAndTurnAboutZThenXThenY) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, -kUp));
    // Z turns right to up, X turns up to forward, and Y turns forward to right again. Another
    // order would end elsewhere.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
    EXPECT_TRUE(Near(EulerAngles(Euler(20, 300, 100)), {20, 300, 100}, 0.01f));
    for (const Vec3& direction : {Normalized(Vec3{1, 2, -3}), kUp, -kUp, -kForward}) {
        EXPECT_TRUE(Near(LookRotation(direction) * kForward, direction));
        EXPECT_TRUE(Near(FromToRotation(kForward, direction) * kForward, direction));
        EXPECT_TRUE(Near(Euler(EulerAngles(LookRotation(direction))) * kRight, LookRotation(direction) * kRight));
    }
}

TEST(Text, NumbersUseEnglishSeparatorsAndShortestForms) {
    EXPECT_EQ(Concat(true, " ", 0.1f, " ", 3.0, " ", -4), "True 0.1 3 -4");
    // A half rounds away from zero, so .25 becomes .3.
    EXPECT_EQ(FormatGrouped(-1234567.25, 1), "-1,234,567.3");
    EXPECT_EQ(FormatGrouped(999.4, 0), "999");
    // What rounds to zero loses its minus sign.
    EXPECT_EQ(FormatFixed(-0.04, 1), "0.0");
    EXPECT_EQ(FormatPadded(7, 4), "0007");
}

TEST(Curves, ASmoothCurveMeetsItsKeysWithoutOvershooting) {
    const Curve curve{{{0, 0}, {0.1f, 0.9f}, {0.5f, 1}, {1, 0}}, true};
    for (const Curve::Key& key : curve.keys) EXPECT_NEAR(curve.Evaluate(key.time), key.value, 1e-5f);
    // Allows 0 to 1, also for times before the first key and after the last.
    for (int i = -10; i < 110; ++i) EXPECT_NEAR(curve.Evaluate(static_cast<float>(i) / 100), 0.5f, 0.50001f);
}

}  // namespace
}  // namespace vf

/*
 * Runs patterns through Format with the same three arguments, one of them text that looks like a
 * gap.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

namespace vf {
namespace {

TEST(Format, FillsStyledGapsAndLeavesBrokenOnesAsWritten) {
    // Text ignores a number style, and inserted text is not filled again: {2:D4} gives {1}, not 7.
    const std::pair<const char*, const char*> cases[] = {
        {"{1}/{0}", "7/1234.56"},
        {"{0:N1} {0:N0}", "1,234.6 1,235"},
        {"{0:F1}", "1234.6"},
        {"{1:D4} {1:00}", "0007 07"},
        {"{2:D4}", "{1}"},
        {"{1:X} {1:}", "7 7"},
        {"{3} {} {x} {", "{3} {} {x} {"},
    };
    for (const auto& [pattern, text] : cases) EXPECT_EQ(Format(pattern, 1234.56f, 7, "{1}"), text) << pattern;
}

}  // namespace
}  // namespace vf

/*
 * Checks that command-line options are read into their fields and that malformed ones throw.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace vf {
namespace {

Options Parse(std::vector<const char*> arguments) {
    // The parser takes arguments as main does, with the program's name in front.
    arguments.insert(arguments.begin(), "voltfist");
    return ParseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, AreRead) {
    const Options options = Parse({"--data-dir", "saves", "--size", "360x640", "--seed", "7", "--debug"});
    EXPECT_EQ(options.dataFolder, "saves");
    EXPECT_EQ(options.size, Vec2(360, 640));
    EXPECT_EQ(options.seed, 7u);
    EXPECT_TRUE(options.debug);
    EXPECT_FALSE(options.verbose);
    EXPECT_FALSE(Parse({}).seed);
    EXPECT_NE(Parse({"--help"}).help.find("--data-dir"), std::string::npos);
}

TEST(Options, ABadOneIsRefused) {
    // Parsed one at a time, so each must be refused by itself. 0x960 is a width of zero, and the
    // bare --data-dir lacks its value.
    for (const char* bad : {"--size=540", "--size=0x960", "--size=540x99999", "--size=540x960x2", "--size=axb",
                            "--seed=many", "--data-dir", "--fullscreen", "stray"}) {
        EXPECT_THROW(Parse({bad}), std::runtime_error) << bad;
    }
}

}  // namespace
}  // namespace vf

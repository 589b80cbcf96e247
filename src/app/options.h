#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace vf {

/// What the command line asks for.
struct Options {
    std::string dataFolder;    ///< Empty for the user's standard one.
    std::optional<Vec2> size;  ///< Of the window.
    std::optional<uint64_t> seed;
    bool debug = false;
    bool verbose = false;
    bool showVersion = false;
    std::string help;  ///< The text to print, when it was asked for.
};

/// Throws std::runtime_error, with one line that says what is wrong, for a bad option.
Options ParseOptions(int argc, const char* const* argv);

}  // namespace vf

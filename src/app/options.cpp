/*
 * Turns the command line into an Options value, reporting bad input as a runtime_error with a
 * single message.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "engine/base/text.h"

namespace vf {
namespace {

// Splits at the x: "800x600" gives 800 and 600. Anything but two parts, or a part that is no
// number, counts as 0 and so fails the range check like a side that is too short.
Vec2 ParseSize(const std::string& text) {
    constexpr double kShortest = 180;
    constexpr double kLongest = 8192;
    const auto parts = Split(text, 'x');
    const auto side = [&](size_t index) {
        const double length = parts.size() == 2 ? ParseNumber(parts[index]).value_or(0) : 0;
        if (length >= kShortest && length <= kLongest) return std::floor(length);
        throw std::runtime_error(
            Concat("--size takes WIDTHxHEIGHT, each from ", kShortest, " to ", kLongest, ", not '", text, "'"));
    };
    return {side(0), side(1)};
}

}  // namespace

Options ParseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App line("Voltfist: hold to charge, drag to aim, let go to fire.", "voltfist");
    line.add_option("--data-dir", options.dataFolder, "Where the save file and the logs are kept")->type_name("DIR");
    line.add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "Size of the window")
        ->type_name("WxH");
    line.add_option("--seed", options.seed, "Makes chance repeat from run to run")->type_name("N");
    line.add_flag("--debug", options.debug, "Show the developer panel");
    line.add_flag("--verbose", options.verbose, "Print the whole log, not only errors");
    line.add_flag("--version", options.showVersion, "Print the version and exit");
    try {
        // CallForHelp is itself a kind of ParseError, so it has to be caught first, or a request
        // for help would be reported as a mistake.
        line.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        options.help = line.help();
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(Concat(error.what(), " (see --help)"));
    }
    return options;
}

}  // namespace vf

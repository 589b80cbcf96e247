/*
 * Turns the command line into one Options record and runs the one command chosen. The subcommands
 * share that record, and their callbacks merely note which function to call, so no game starts
 * until the whole line has been parsed. A finished run prints its state hash and returns 0. An
 * exception derived from std::exception that escapes the run is printed to stderr and gives 1.
 */
#include <CLI/CLI.hpp>
#include <cinttypes>
#include <cstdio>

#include "playtest/commands.h"

namespace vf::playtest {
namespace {

using Command = uint64_t (*)(const Options&);

void AddCommonOptions(CLI::App& app, Options& options) {
    app.add_option("--seed", options.game.seed, "The same seed plays the same game");
    app.add_option("--data-dir", options.game.dataFolder, "Where the save is kept; by default a fresh folder");
    app.add_option("--shots", options.game.shotsFolder, "A folder for screenshots");
    app.add_flag("--verbose", options.game.verbose, "Print the game's log");
    // The delimiter splits the value before this is called, so 1280x720 arrives as {1280, 720}.
    // The range applies to each number, so 32x720 is refused.
    const auto storeSize = [&](const std::array<int, 2>& size) { options.game.screenSize = Vec2(size[0], size[1]); };
    app.add_option_function<std::array<int, 2>>("--size", storeSize, "WxH")
        ->delimiter('x')
        ->check(CLI::Range(64, 8192));
}

int Run(int argc, char** argv) {
    // Declared before the app, which keeps references to these fields and writes to them while it
    // parses.
    Options options;
    Command chosen = nullptr;
    CLI::App app("Plays Voltfist by pointer events, with no display and on a stepped clock.");
    // Exactly one subcommand must be given, which is what guarantees that the chosen command is
    // not null when it is called below.
    app.require_subcommand(1);
    const auto addCommand = [&](const char* name, const char* help, Command command) -> CLI::App& {
        // The callback runs during parsing, after this lambda has returned, so it holds its own
        // copy of the command and refers only to the outer variable.
        CLI::App& subcommand = *app.add_subcommand(name, help)->callback([&chosen, command] { chosen = command; });
        AddCommonOptions(subcommand, options);
        return subcommand;
    };

    CLI::App& campaign = addCommand("campaign", "Play the levels in order", RunCampaign);
    campaign.add_option("--levels", options.levels, "The last level to win")->check(CLI::PositiveNumber);
    campaign.add_option("--from", options.firstLevel, "Skip to this level first")->check(CLI::PositiveNumber);
    // The {false} makes the flag store false when it is given. Left out, the field keeps its
    // default. The other flags written this way work alike.
    campaign.add_flag("--no-adverts{false}", options.habits.watchesAdverts, "Decline every rewarded video");
    campaign.add_flag("--no-upgrades{false}", options.habits.buysUpgrades, "Buy no upgrade");
    campaign.add_flag("--no-referee{false}", options.isRefereed, "Let the fight referee look away");
    campaign.add_flag("--by-the-screen{false}", options.knowsEveryEnemy,
                      "Let the player know only of the enemies that the screen shows");
    campaign.add_option("--skill", options.skill, "How well it fights: novice, or expert (the default)")
        ->check(CLI::IsMember({"novice", "expert"}));
    // Zero is refused here, so the way to have no limit is to leave the option out.
    campaign.add_option("--most-attempts", options.mostAttempts, "Fail when a level takes more attempts than this")
        ->check(CLI::PositiveNumber);

    CLI::App& monkey = addCommand("monkey", "Tap, drag and hold at random, and see that the game goes on", RunMonkey);
    monkey.add_option("--minutes", options.minutes, "Game minutes to keep at it")->check(CLI::PositiveNumber);
    monkey.add_option("--from", options.firstLevel, "Skip to this level first")->check(CLI::PositiveNumber);
    monkey.add_flag("--debug", options.game.debug, "With the developer panel");

    CLI::App& training = addCommand("training", "Unlock training, follow its guide and play its levels", RunTraining);
    training.add_option("--levels", options.levels, "The last training level to win")->check(CLI::PositiveNumber);
    training.add_flag("--no-adverts{false}", options.habits.watchesAdverts, "Decline every rewarded video");

    CLI::App& tour = addCommand("tour", "Save a picture of every screen, popup, weapon and place", RunTour);
    // The option exists already because addCommand has added the common ones. Here it becomes
    // compulsory for this command alone.
    tour.get_option("--shots")->required();
    tour.add_option("--only", options.only, "Make just this stop");
    tour.footer("Each stop starts a new game, which keeps its files in a folder of the stop's name under --data-dir.");

    // On a bad command line or a request for help this macro prints the message and returns from
    // Run with the library's exit code, so the line below is not reached.
    CLI11_PARSE(app, argc, argv);
    // Padded to 16 hexadecimal digits, so a hash of 0xab prints as 00000000000000ab and the lines
    // of two runs compare directly.
    std::printf("state %016" PRIx64 "\n", chosen(options));
    return 0;
}

}  // namespace
}  // namespace vf::playtest

int main(int argc, char** argv) {
    try {
        return vf::playtest::Run(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "playtest failed: %s\n", failure.what());
        return 1;
    }
}

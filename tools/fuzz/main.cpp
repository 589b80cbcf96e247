// Feeds damaged input to what reads text from outside the program. It is meant to run under the sanitizers.

#include <CLI/CLI.hpp>
#include <iostream>

#include "core/save/save_json.h"
#include "core/save/save_system.h"
#include "engine/canvas/text/text_layout.h"
#include "engine/canvas/text/typography.h"
#include "engine/system/files.h"
#include "fuzz/mutator.h"
#include "game/modes/super_mode_parameter.h"
#include "harness/campaign.h"
#include "services/providers/local_remote_config.h"

namespace vf::fuzz {
namespace {

/// One input in this many that parse is also given to a whole start of the game.
constexpr int kInputsPerStart = 2000;

// Pairs the well-formed texts that the Mutator starts from with the function that takes one input.
// Run counts an exception out of read as a failure, so a reader that merely rejects an input must
// return normally. The samples must not be empty, as the Mutator picks one by a remainder of their
// number.
struct Target {
    std::vector<std::string> samples;
    std::function<void(const std::string&)> read;
};

void PlayAMoment(HeadlessGame& game) {
    Campaign campaign(game, 1);
    campaign.ReachFight();
    campaign.pilot.TakeTurn();
}

// Plays level 1 first, so that the save on disk has content, and offers that file in two forms: as
// stored and decrypted.
Target SaveReader(HeadlessGame& game) {
    Campaign(game, 1).PlayThrough(1);
    const std::string file = ReadWholeFile(SaveSystem::ins->FilePath()).value();
    const auto read = [&game, parsed = 0](const std::string& input) mutable {
        // Input that does not decrypt is parsed as it stands, which is how damage to the decrypted
        // sample reaches the JSON parser.
        const auto save = SaveFromJson(SaveSystem::ins->decrypt(input).value_or(input));
        if (!save) return;
        if (SaveFromJson(SaveToJson(*save)) != save) game.Fail("a save does not read back as it was written");
        // Counts accepted saves only, in a counter that lives on inside the stored lambda: the
        // 1st, the 2001st and the 4001st restart the game.
        if (parsed++ % kInputsPerStart != 0) return;
        game.RestartWith(SaveSystem::ins->FilePath(), SaveSystem::ins->encrypt(SaveToJson(*save)));
        PlayAMoment(game);
    };
    return {{file, SaveSystem::ins->decrypt(file).value()}, read};
}

Target RemoteValues(HeadlessGame& game) {
    const std::string shipped =
        ReadWholeFile(game.world().GetSurroundings().assetFolder + "/remote_config.json").value();
    const std::string tables = R"({"time": [60, 90, 120], "power": [20, 40, 60]})";
    const auto read = [&game, parsed = 0](const std::string& input) mutable {
        SuperModeParameter::Parse(input);
        // The short circuit keeps rejected inputs out of the count. SuperModeParameter::Parse has
        // been given the input by then in either case.
        if (!Quillo::ParseRemoteValues(input) || parsed++ % kInputsPerStart != 0) return;
        game.RestartWith(game.DataFolder() + "/remote_config.json", input);
        PlayAMoment(game);
    };
    return {{shipped, tables, Concat(R"({"super_Mode": )", tables, R"(, "test_name": "a", "is_baseline": true})")},
            read};
}

Target RichTextParser(HeadlessGame& game) {
    const auto read = [&game](const std::string& input) {
        const TextFormat format{.box = {{0, 0}, {300, 120}}, .capitals = true, .wrap = true, .shrink = true};
        const TextLayout layout =
            TextLayout::Set(RichText::Parse(input), Typography::Of(game.world()).GetFont(), format);
        // The result is dropped: the call is there to run the link search over whatever layout
        // came out.
        layout.LinkAt({40, 60});
        // Packing extent and size into one vector lets a single test catch an infinity or a NaN in
        // any of them.
        if (!IsFinite(Vec3(layout.extent, layout.size))) game.Fail("a text has no finite size");
    };
    return {{"Pay <color=#FFC61A80>1,250 <sprite index=0></color> or read the\n<link=\"terms\">térms <color=#19D8FF>of "
             "use</link>"},
            read};
}

int Run(int argc, char** argv) {
    const std::map<std::string, Target (*)(HeadlessGame&)> targets{
        {"save", SaveReader}, {"remote", RemoteValues}, {"text", RichTextParser}};
    std::string name;
    long inputs = 10'000;
    uint64_t seed = 1;
    CLI::App app("Feeds damaged input to one of the game's readers.");
    // The check accepts only keys of the map, so the lookup by name further down finds its entry.
    app.add_option("target", name)->required()->check(CLI::IsMember(targets));
    app.add_option("--inputs", inputs, "How many to try");
    app.add_option("--seed", seed, "The same seed tries the same inputs");
    CLI11_PARSE(app, argc, argv);

    HeadlessGame game;
    // The read function holds a reference to game, which must therefore be declared before the
    // target and outlive it.
    const Target target = targets.at(name)(game);
    Mutator mutator(target.samples, seed);
    for (long i = 0; i < inputs; ++i) {
        const std::string input = mutator.Next();
        try {
            target.read(input);
        } catch (const std::exception& failure) {
            // The run stops at the first failure. The Mutator's random state carries on from one
            // input to the next, so input i comes up again only after the ones before it have been
            // generated.
            std::cerr << "input " << i << ": " << failure.what() << '\n' << input << '\n';
            return 1;
        }
    }
    std::cout << inputs << " inputs read\n";
    return 0;
}

}  // namespace
}  // namespace vf::fuzz

int main(int argc, char** argv) {
    try {
        // Catches what is thrown outside the loop of inputs, such as value() on a sample file that
        // could not be read.
        return vf::fuzz::Run(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}

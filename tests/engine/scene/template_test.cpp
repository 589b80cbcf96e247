#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/scene/probe.h"
#include "support/test_world.h"

namespace vf {
namespace {

TEST(Templates, ReferencesInACopyLeadIntoThatCopy) {
    const TestWorld world;
    world.Define("outside", "Probe: {speed: 7}");
    // A slot written as a list fills its fields in order, count and then holder. The "/" means the
    // root of this file, so in a tank it leads to the gun and not to the tank.
    world.Define("gun", R"(
Probe: {other: $Muzzle, slots: [[2, ./Muzzle]], onValue: [/:Probe.Aim($Muzzle)]}
children: {Muzzle: {Probe: {other: outside}}})");
    // The tank's own Muzzle is a decoy, and Left has one too: a search by name from the top would
    // find the wrong node.
    world.Define("tank", "children: {Muzzle: , Left: {extends: gun}, Right: {extends: gun}}");
    const Node* original = &world->Assets().Require<Node>("tank");

    // The second tank is a copy of a copy, so references must be led over from a live node as well
    // as from a template.
    for (Node* tank : {Instantiate(original), Instantiate(Instantiate(original))}) {
        Node* muzzle = tank->Find("Right/Muzzle");
        auto* gun = tank->Find("Right")->Get<Probe>();
        // Has to come first, as it is this call to `Aim` that sets the target checked below.
        gun->onValue.Invoke(0);
        EXPECT_EQ(&gun->other->node(), muzzle);
        EXPECT_EQ(gun->slots.at(0).holder, muzzle);
        EXPECT_EQ(gun->target, muzzle);
        // A reference to another file is not copied along: it still leads to the shared template.
        EXPECT_TRUE(gun->other->other->node().IsTemplate());
        EXPECT_EQ(gun->other->other->speed, 7);
    }
}

TEST(Templates, LayersOverrideWhatTheyExtend) {
    TestWorld world;
    world.Define(
        "base",
        "{Probe: {speed: 1, slots: [[1]], onValue: .:Probe.Ping}, children: {Arm: {children: {Hand: }}, Tail: }}");
    world.Define("fast", "{extends: base, Probe: {speed: 5}}");
    world.Define("angry", "{extends: base, Probe: {mood: Angry}}");
    // Speed stays 5 although "angry" comes later and its base says 1: a later layer overrides only
    // with what it sets itself. `$Hand` finds the node at any depth, and with Head added and Tail
    // removed two children are left.
    auto& probe = world.Spawn<Probe>(R"(
extends: [fast, angry]
Probe: {slots: !append [{count: 2}], onValue: !append [.:Probe.Take]}
children:
  $Hand: {scale: 2}
  Head: {before: Arm}
  Tail: !remove
)");
    EXPECT_EQ(probe.speed, 5);
    EXPECT_EQ(probe.mood, Probe::Mood::Angry);
    EXPECT_EQ(probe.slots.size(), 2U);
    EXPECT_EQ(probe.node().Find("Arm/Hand")->Scale(), Vec3{2});
    EXPECT_EQ(probe.node().ChildCount(), 2);
    EXPECT_EQ(probe.node().Child(0).Name(), "Head");
    world->Get<Trace>().Take();
    probe.onValue.Invoke(4);
    EXPECT_EQ(world->Get<Trace>().Take(), "test1:ping test1:4 ");
}

TEST(Templates, ABrokenFileNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Prob: {}", "not a type of component"},
        {"Probe: {sped: 1}", "no such field"},
        {"Probe: {speed: fast}", "expected a number"},
        {"Probe: {mood: Sad}", "not one of Calm, Angry"},
        {"Probe: {slots: [{count: 1.5}]}", "whole number"},
        {"Probe: {speed: 1, speed: 2}", "repeated"},
        {"Probe: {target: $Nobody}", "no node"},
        {"Probe: {target: no/such/file}", "no file"},
        {"Probe: {other: settings/project}", "leads to no Probe"},
        {"Probe: {onValue: .:Probe.Jump}", "no operation"},
        {"Probe: {onValue: .:Probe.Aim}", "needs an argument"},
        {"Probe: {onValue: .:Probe.Take(many)}", "expected a number"},
        {"extends: no/such/file", "no file"},
        {"children: {Again: {extends: broken}}", "contains itself"},
        {"layer: Nowhere", "unknown layer"},
        {"position: [1, 2]", "expected 3 numbers"},
        {"position: ]", ""},
        {"Probe: &me {others: [*me]}", "an alias inside the value that it names"},
    };
    for (const auto& [yaml, problem] : cases) {
        SCOPED_TRACE(yaml);
        const TestWorld world;
        // Both calls belong inside, since a text can be refused while it is being defined as well
        // as when it is loaded.
        const auto load = [&, text = yaml] {
            world.Define("broken", Concat("# A comment\nscale: 1\n", text));
            world->Assets().Load("broken");
        };
        using namespace testing;
        EXPECT_THAT(load, ThrowsMessage<DataError>(AllOf(StartsWith("broken.yaml:3: "), HasSubstr(problem))));
    }
}

TEST(Templates, APathLeadsOnlyToTheGamesOwnFiles) {
    const TestWorld world;
    const std::filesystem::path outside = std::filesystem::path(world.surroundings.dataFolder) / "outside";
    // The file exists and is well formed, so a refusal can only be due to where it lies.
    std::ofstream(outside.string() + ".yaml") << "Probe: {speed: 9}\n";
    const std::string climb = outside.lexically_relative(world->GetSurroundings().assetFolder).generic_string();
    // Without a climb out of the asset folder the cases below would prove nothing, so the test
    // stops here.
    ASSERT_TRUE(climb.starts_with("../"));

    // A reference that starts with "/" or "." names a node; any other names a file.
    for (const std::string& yaml : {"extends: " + outside.string(), "extends: " + climb,
                                    "extends: [levels/../" + climb + "]", "Probe: {other: levels/../" + climb + "}"}) {
        SCOPED_TRACE(yaml);
        world.Define("broken", Concat("# A comment\nscale: 1\n", yaml));
        using namespace testing;
        EXPECT_THAT(
            [&] { world->Assets().Load("broken"); },
            ThrowsMessage<DataError>(AllOf(StartsWith("broken.yaml:3: "), HasSubstr("out of the data folder"))));
    }
}

// Nine lines that would copy a billion values.
TEST(Templates, AliasesThatMultiplyBeyondReasonAreRefusedAtOnce) {
    std::string yaml = "# A comment\nbomb:\n  a: &a [x, x, x, x, x, x, x, x, x, x]\n";
    for (char name = 'b'; name <= 'j'; ++name) {
        yaml += Concat("  ", std::string(1, name), ": &", std::string(1, name), " [");
        // Each list names the one before it ten times, so every line holds ten times as many
        // values as the last: 10 for a, 100 for b.
        for (int i = 0; i < 10; ++i) yaml += Concat(i > 0 ? ", " : "", "*", std::string(1, name - 1));
        yaml += "]\n";
    }
    const TestWorld world;
    const auto start = std::chrono::steady_clock::now();
    using namespace testing;
    EXPECT_THAT([&] { world.Define("broken", yaml); },
                ThrowsMessage<DataError>(AllOf(StartsWith("broken.yaml:7: "), HasSubstr("aliases"))));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace vf

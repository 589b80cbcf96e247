/*
 * Follows remote values from the published file through the fetch into RemoteConfigValues, and
 * from there to the listeners and the analytics journal. ConfiguredWorld lists the custom keys
 * with their defaults, a test publishes a file or sets a fault, and Start runs the fetch. That
 * order matters, because settings, faults and files have to be in place before the services spawn.
 * When a fetch fails, the defaults have to remain and adverts have to work all the same.
 */
#include <gmock/gmock.h>

#include "services/remote/remote_config_manager.h"
#include "services/remote/remote_config_values.h"
#include "services/remote/remote_keys.h"
#include "support/services_world.h"

namespace vf::Quillo {
namespace {

using namespace testing;
using Store = RemoteConfigValues;

struct ConfiguredWorld : ServicesWorld {
    ConfiguredWorld() {
        CustomRemoteConfigModel& custom = *Settings().customRemoteConfig;
        custom.cooldown_period_between_INTs = {"gap", 50};
        // "price" is listed twice on purpose: the later default, 2, wins, and the store ends up
        // with two numbers instead of three. The third field of "hidden" keeps it from being
        // registered with the service, though the store still holds its 3.
        custom.numberValues = {{"price", 1}, {"price", 2}, {"hidden", 3, true}};
        custom.booleanValues = {{"gate", false}};
        custom.stringValues = {{"table", "own"}};
        // Subscribes before Start, so the announcement cannot be missed.
        RemoteConfigManager::OnRemoteConfigValuesReceived().Add([this] { ++arrivals; });
    }

    int arrivals = 0;
};

TEST(RemoteConfig, ListedValuesAreCopiedInAndAnnouncedOnce) {
    ConfiguredWorld world;
    world.Publish(R"({"gap": 7.9, "cooldown_between_INTs": "7.9", "price": 40.5, "gate": true, "unlisted": 1,
                      "table": {"values": [1, 2]}, "super_Mode": "text"})");
    world.Start();
    EXPECT_EQ(world.arrivals, 1);
    // The listener is dropped once it has been called, so whoever wants a second announcement has
    // to subscribe again.
    EXPECT_EQ(RemoteConfigManager::OnRemoteConfigValuesReceived().ListenerCount(), 0u);
    EXPECT_TRUE(RemoteConfigManager::IsInitialized());

    // A whole-number field cuts 7.9 down to 7, and 40.5 becomes 40 below, while a field with a
    // fraction reads 7.9 even out of a string.
    EXPECT_EQ(Store::Get().cooldown_period_between_INTs, 7);
    EXPECT_EQ(Store::Get().cooldown_between_INTs, 7.9);
    EXPECT_EQ(Store::Get().super_Mode, "text");
    EXPECT_THAT(Store::Get().numberValues, SizeIs(2));
    EXPECT_EQ(Store::GetNumberValueModelValue("price"), 40);
    EXPECT_EQ(Store::GetNumberValueModelValue("hidden"), 3);
    EXPECT_TRUE(Store::GetBooleanValueModelValue("gate"));
    // An object is kept as compact JSON text, without the spaces of the file.
    EXPECT_EQ(Store::GetStringValueModelValue("table"), R"({"values":[1,2]})");

    // "unlisted" is in the file but not in the settings, so it reads like an unknown key: -1,
    // false or nothing. Keys are case-sensitive, as "Gate" shows.
    EXPECT_EQ(Store::GetNumberValueModelValue("unlisted"), -1);
    EXPECT_FALSE(Store::GetBooleanValueModelValue("Gate"));
    EXPECT_FALSE(Store::GetStringValueModelValue("unlisted"));
    EXPECT_EQ(world.Logged("FETCH: gate = True"), 1);
}

TEST(RemoteConfig, TheDefaultsStayWhateverGoesWrong) {
    const struct {
        FetchFault fault;
        const char* file;
        const char* line;
        const char* error;
    } cases[] = {
        {FetchFault::Unavailable, R"({"gap": 7})", nullptr, "Unavailable"},
        {FetchFault::Canceled, R"({"gap": 7})", "Fetch canceled."},
        {FetchFault::Error, R"({"gap": 7})", "Fetch failed for unknown reason"},
        {FetchFault::Throttled, R"({"gap": 7})", "Fetch throttled until 20"},
        {FetchFault::Pending, R"({"gap": 7})", "Latest Fetch call still pending."},
        {FetchFault::None, R"({"gap": 7,)", "Fetch encountered an error.", "remote_config.json"},
        {FetchFault::None, "[7]", "Fetch encountered an error.", "remote_config.json"},
    };
    for (const auto& [fault, file, line, error] : cases) {
        SCOPED_TRACE(Concat(fault, " ", file));
        ConfiguredWorld world;
        world.Providers().fetchFault = fault;
        world.Publish(file);
        world.Start();
        EXPECT_EQ(world.arrivals, 0);
        EXPECT_EQ(Store::Get().cooldown_period_between_INTs, 50);
        EXPECT_EQ(Store::GetNumberValueModelValue("price"), 2);
        EXPECT_TRUE(world.Ads().IsReadyRewarded());
        EXPECT_TRUE(!line || world.Logged(line) == 1);
        // Rows that leave `error` out hold a null pointer here, and their errors are not looked
        // at.
        if (error) {
            EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(error)));
        }
    }
}

TEST(RemoteConfig, WithAnalyticsOffTheStoreStillGetsItsDefaults) {
    ConfiguredWorld world;
    world.Settings().AnalyticsService = false;
    world.Publish(R"({"gap": 7})");
    world.Start();
    // The file's 7 must not get in, as nothing is fetched.
    EXPECT_EQ(Store::Get().cooldown_period_between_INTs, 50);
    EXPECT_EQ(world.Logged("Fetching data..."), 0);
    EXPECT_EQ(world.Logged("Notification received: subscribed to Quillo"), 1);
}

TEST(RemoteConfig, OnlyKeysThatTheServiceKnowsGetADefault) {
    const ConfiguredWorld world;
    world.Settings().isIntGraceLevel = false;
    // Of these four, "hidden" drops out by its flag and the grace level by the setting above.
    // "price", "gate" and "table" have defaults but are not known here, so they are left out too.
    const RemoteValues known{{"gap", {}}, {"hidden", {}}, {"test_parameter", {}}, {"int_ftue_grace_level", {}}};
    EXPECT_THAT(DefaultsToRegister(world.Settings(), known),
                ElementsAre(Pair("gap", Property(&RemoteValue::Text, "50")),
                            Pair("test_parameter", Property(&RemoteValue::Text, "grace"))));
}

// Worth running under the thread sanitizer: the worker is busy while frames run, and while the world ends.
TEST(RemoteConfig, AWorldMayEndAtAnyStageOfTheHandOver) {
    for (int frames = 1; frames <= 30; ++frames) {
        ConfiguredWorld world;
        world.Spawn("extends: templates/services/root");
        world.Step(frames);
        // Shorter runs have to end without trouble, wherever the worker is. After 30 frames the
        // values count as arrived, although no file was published.
        if (frames == 30) {
            EXPECT_EQ(world.arrivals, 1);
        }
    }
}

TEST(RemoteConfig, TheTestGroupIsReportedSixSecondsAfterTheValues) {
    const char* assigned = R"({"test_name": "pace", "test_id": "2", "test_parameter": "gap", "test_value": "0030"})";
    const struct {
        const char* file;
        const char* token;
        const char* campaign;
        std::vector<std::string> events;
    } cases[] = {
        {assigned, "tok", "", {"tok", "test_tested", "Quill_SDK_version_1.3.1", "attribution_organic"}},
        {"{}", "tok", "spring", {"test_not_tested", "Quill_SDK_version_1.3.1", "attribution_spring"}},
        {assigned, "", "", {}},
    };
    for (const auto& [file, token, campaign, events] : cases) {
        ServicesWorld world;
        world.Settings().attributionTestEventToken = token;
        world.Providers().campaign = campaign;
        world.Publish(file);
        world.Start();
        // Start has run 1.5 s, so this reaches 6.0 s. The values came at about 0.5 s, which puts
        // the report near 6.5 s, inside the 0.6 s that follow.
        world.Run(4.5f);
        // Throws away what was logged earlier, so that the comparison sees the report alone.
        world.TakeEvents();
        world.Run(0.6f);
        EXPECT_EQ(world.TakeEvents(), events);
    }
}

}  // namespace
}  // namespace vf::Quillo

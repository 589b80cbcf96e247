/*
 * Checks how stats turn a level into a value, and how saved numbers, boosters and remote tables
 * change it. The fixture supplies a started save system and one table stat, speed, which most
 * tests drive by storing a number, calling GetSave and reading Level and Value. Remote tests fill
 * the shared list of remote strings before a refresh, which looks a table up by the stat's
 * remoteId. The last tests cover the plain formulas and the shop item, whose record reaches the
 * save only on request.
 */
#include "core/context/core_game_logic.h"
#include "core/save/save_system.h"
#include "core/shop/shop_parameter_data.h"
#include "core/stats/array_idle_parameter_data.h"
#include "core/stats/formulas/idle_booster_parameter.h"
#include "core/stats/formulas/idle_parameter.h"
#include "core/stats/formulas/idle_parameter_upgrade.h"
#include "core/stats/formulas/parameter_function.h"
#include "core/stats/idle_parameters_container.h"
#include "core/stats/refresh_remote_parameter_data.h"
#include "services/remote/remote_config_manager.h"
#include "services/remote/remote_config_values.h"
#include "support/started_save.h"

namespace vf {
namespace {

class Stats : public testing::Test {
protected:
    // Defines the YAML under the path and then loads it from there, so the definition has to come
    // first. The reference returned is to the asset held by the world's store.
    template <class T>
    T& Asset(const std::string& path, const std::string& yaml) {
        world.Define(path, yaml);
        return world->Assets().Require<T>(path);
    }

    // Members are built in the order they are declared, and both saves and speed are built out of
    // world, so world must stay first.
    TestWorld world;
    SaveSystem& saves = StartSaveSystem(world);
    ArrayIdleParameterData& speed = Asset<ArrayIdleParameterData>(
        "speed", "{type: ArrayIdleParameterData, id: speed, remoteId: table, round: 1, values: [10, 12.39, 20]}");
};

TEST_F(Stats, AnyStoredLevelGivesAValueFromTheTable) {
    struct Case {
        double stored;
        int maxLevel, level;
        double value;
    };
    // A stored level loses its fraction (2.9 gives 2) and is raised to at least 1. A maxLevel of 0
    // sets no cap of its own, so 15 stays 15 and takes the last entry, 20, while 2e9 still stops
    // at 1,000,000,000. Entry two is 12.39 and reads as 12.3, so one decimal is kept by cutting
    // off, not by rounding to the nearest.
    for (const Case& at : {Case{2.9, 0, 2, 12.3},
                           {15, 2, 2, 12.3},
                           {15, 0, 15, 20},
                           {0, 3, 1, 10},
                           {-1e300, 0, 1, 10},
                           {1e300, 3, 3, 20},
                           {2e9, 0, 1'000'000'000, 20}}) {
        saves.StoreNumber("speed", at.stored);
        speed.maxLevel = at.maxLevel;
        // The stored number and maxLevel take effect when GetSave reads them, so both are set
        // before it.
        speed.GetSave();
        EXPECT_EQ(speed.Level(), at.level) << at.stored;
        EXPECT_EQ(speed.Value(), at.value) << at.stored;
    }
}

TEST_F(Stats, BoostersAddWithinAGroupAndMultiplyAcross) {
    speed.GetSave();
    int changes = 0;
    speed.OnChangeHandler.Add([&] { ++changes; });
    speed.AddBooster({"potion", 20, false});
    speed.AddBooster({"rage", 50, true});
    // The two boosters differ in their flag and so fall in separate groups: 1.2 * 1.5 = 1.8.
    EXPECT_FLOAT_EQ(speed.BoosterValue(), 1.8f);
    // The same name with the other flag replaces the earlier entry. Rage now shares a group with
    // potion, so 20 and 30 add up to 50 percent and the level 1 value of 10 becomes 15.
    speed.AddBooster({"rage", 30, true});
    EXPECT_EQ(speed.Value(), 15) << "added again, it moves to the inactive group";
    speed.RemoveBooster("potion");
    EXPECT_FLOAT_EQ(speed.BoosterValue(), 1.3f);

    world.Spawn<IdleParametersContainer>("IdleParametersContainer: {idleParameterGroups: [{idleParameters: [speed]}]}")
        .Initialize();
    // Back to the bare table value: initializing the container has dropped the booster that was
    // left.
    EXPECT_EQ(speed.Value(), 10);
    // Equal to the booster calls above, three adds and one removal.
    EXPECT_EQ(changes, 4);
}

TEST_F(Stats, ARemoteTableIsAwaitedAndClampsTheLevelOnlyInMemory) {
    saves.StoreNumber("speed", 30);
    auto& refresher =
        world.Spawn<RefreshRemoteParameterData>("RefreshRemoteParameterData: {idleParameterDatas: [speed]}");
    // Asked for twice before the values have arrived, yet the arrival below must log a single
    // completion.
    refresher.RefreshRemoteData();
    refresher.RefreshRemoteData();
    // The entry has to be in the list before the event is raised, because the waiting refresh
    // reads it in response.
    Quillo::RemoteConfigValues::Get().stringValues.push_back({"table", R"({"id":"x","values":[1,2]})"});
    Quillo::RemoteConfigManager::OnRemoteConfigValuesReceived().Invoke();
    EXPECT_EQ(world.Logged("COMPLETE"), 1);
    EXPECT_TRUE(speed.isMaxLevel());
    // The remote table has two entries, so the stored level 30 is held to 2 and gives the last
    // value, 2.
    EXPECT_EQ(speed.Value(), 2);
    // The save keeps 30, so a longer table later on can give the player the higher level back. The
    // 0 is only the default for a number that is not stored.
    EXPECT_EQ(saves.GetOrAddNumber("speed", 0), 30);
}

TEST_F(Stats, AFaultyRemoteTableChangesNothing) {
    auto& remote = Quillo::RemoteConfigValues::Get().stringValues;
    // The rows include text that is cut short, a missing or empty list, a list with a string among
    // the numbers, and a number in place of the list. One bad element must reject the whole table,
    // not just be skipped.
    for (const char* json : {"", "{", "null", "{}", R"({"values":[]})", R"({"values":[1,"2"]})", R"({"values":3})"}) {
        remote = {{"table", json}};
        speed.RefreshRemoteData();
        EXPECT_EQ(speed.values.size(), 3u) << json;
        EXPECT_EQ(speed.maxLevel, 0) << json;
    }
}

// A negative price would pay the player for each upgrade; a power of zero or less leaves the hero unable to win.
TEST_F(Stats, ARemoteTableOutsideTheRangeOfItsStatIsRefused) {
    auto& remote = Quillo::RemoteConfigValues::Get().stringValues;
    struct Case {
        const char* stat;
        const char* values;
        bool isTaken;
    };
    // The lower limits differ by stat: a price may be 0 but not negative, while a power must be
    // above 0.
    for (const Case& at : {Case{"stats/power_price", "[60, -1e9, 80]", false},
                           {"stats/power_price", "[0, 70]", true},
                           {"stats/power", "[100, 0]", false},
                           {"stats/power", "[-100]", false},
                           {"stats/power", "[0.5, 300]", true}}) {
        auto& stat = world->Assets().Require<ArrayIdleParameterData>(at.stat);
        // A copy, because the refresh may overwrite stat.values, and taken anew for each row
        // because a table accepted earlier stays in the asset.
        const std::vector<double> own = stat.values;
        remote = {{stat.remoteId, Concat(R"({"id":"x","values":)", at.values, "}")}};
        stat.RefreshRemoteData();
        EXPECT_EQ(stat.values != own, at.isTaken) << at.stat << " " << at.values;
    }
    // One line for each of the three refused rows, so an accepted table logs none.
    EXPECT_EQ(world.Logged("out of its range"), 3);
}

TEST_F(Stats, FormulasGiveTheirValuesAtTheFirstFourLevels) {
    // Each row lists the values at levels 1 to 4. Function0IdleParameter grows by a step that
    // itself grows by kof: 2, 3, 4 lead from 10 to 19. PowIdleParameter raises the previous value
    // to pow: 2, 4, 16, 256. The lerp reaches its maxValue at maxLevel 3 and stays there.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"SumIdleParameter: {startValue: 10, addKof: 3}", {10, 13, 16, 19}},
        {"GeometricIdleParameter: {startValue: 10, kof: 2}", {10, 20, 40, 80}},
        {"LerpIdleParameter: {startValue: 10, maxValue: 20, maxLevel: 3}", {10, 15, 20, 20}},
        {"Function0IdleParameter: {startValue: 10, add: 2, kof: 1}", {10, 12, 15, 19}},
        {"PowIdleParameter: {startValue: 2, pow: 2}", {2, 4, 16, 256}},
        {"GeometricParameterFunction: {startValue: 3, kof: 2}", {3, 6, 12, 24}},
        {"SumParameterFunction: {addKof: 5}", {5, 10, 15, 20}},
        {"IdleParameterUpgrade: {values: [4, 7, 9]}", {4, 7, 9, 9}},
    };
    for (const auto& [yaml, expected] : cases) {
        const Node& node = world.Spawn(yaml);
        std::vector<double> values;
        for (int level = 1; level <= 4; ++level) {
            // Each row spawns one of these three kinds, so just one of the lookups adds a value
            // per level and the lists stay comparable.
            if (auto* stat = node.Get<IdleParameter>()) values.push_back(stat->GetValue(level));
            if (auto* function = node.Get<ParameterFunction>()) values.push_back(function->GetFunction(level));
            if (auto* upgrade = node.Get<IdleParameterUpgrade>()) values.push_back(upgrade->GetValue(level));
        }
        EXPECT_EQ(values, expected) << yaml;
    }
    // The gain from level 2 to level 3 is 8 - 3 = 5. Past the end of the list there is nothing
    // more to gain, so the result is 0.
    EXPECT_EQ((IdleParameterArrayValues{2, {1, 3, 8}}.GetDelta()), 5);
    EXPECT_EQ((IdleParameterArrayValues{9, {1, 3, 8}}.GetDelta()), 0);
    // 7.5 equals 10 * (1 - 1 / 4).
    EXPECT_EQ(MathFunction::DescendingFunction(10, 1, 4), 7.5f);
}

TEST_F(Stats, AShopItemNeedsAllItsGoalsAndReachesTheFileWithTheNextWrite) {
    world.Spawn("CoreGameLogic: {level: 5}");
    auto& item = Asset<ShopParameterData>("skin", R"({type: ShopParameterData, id: skin, unlockProgress: 2,
        unlockLevel: 5, unlockBuy: true, unlockViewAds: 1, startValues: {progress: 2, isBuy: true, countViewAds: 1}})");
    // Nothing is stored for the skin yet, so it takes its startValues, which meet each goal
    // exactly. Reading them must not create a record.
    item.GetSave();
    EXPECT_TRUE(item.IsAllUnlock());
    EXPECT_TRUE(saves.save.parametersShop.empty());

    // Each row falls short in one goal only, in turn the progress, the purchase and the viewed
    // ads, so no goal can be ignored without a failure.
    for (const StartShopParameterData lacking : {StartShopParameterData{1, true, 1}, {2, false, 1}, {2, true, 0}}) {
        item.SetParameter(lacking);
        EXPECT_FALSE(item.IsAllUnlock());
    }
    // Brings back the start values, so that the level goal, 6 against the game's 5, is the only
    // one unmet.
    item.GetSave();
    item.unlockLevel = 6;
    EXPECT_FALSE(item.IsAllUnlock());

    item.IsSelect = true;
    // The record is looked for only after SaveJson has run, since this call alone does not promise
    // a write.
    item.SetSaveNoSave();
    saves.SaveJson();
    EXPECT_EQ(saves.save.parametersShop, (std::vector<SaveShopParameterData>{{"skin", 2, true, 1, true}}));
}

}  // namespace
}  // namespace vf

#include <filesystem>

#include "bench/figure.h"
#include "core/save/save_json.h"
#include "core/save/save_system.h"
#include "core/studio/async_load_scene.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"
#include "engine/system/files.h"
#include "engine/system/preferences.h"
#include "game/main/game_logic.h"
#include "harness/headless_game.h"
#include "harness/source_folder.h"
#include "harness/temp_folder.h"

namespace vf {
namespace {

/// Every coin that lands in a wallet costs one of these.
void WriteSave(benchmark::State& state) {
    const TempFolder folder;
    World world({.assetFolder = SourceAssetFolder(), .dataFolder = folder.Path()});
    SaveSystem& saves = *Instantiate(&world.Assets().Require<SaveSystem>("templates/core/save_system"));
    world.Step(0);
    for (int i = 0; i < 200; ++i) saves.parameters.Put({Concat("parameter_", i), i * 12.5});
    for (double coins = 0; state.KeepRunning(); ++coins) saves.StoreNumber("parameter_0", coins);
}
VF_FIGURE(WriteSave, "save_write_ms", kMillisecond);

/// A player's save, past the menu of the first start, with this many numbers added that no owner asks for.
std::string SaveWithEntries(int entries) {
    HeadlessGame game;
    game.Await(
        "the menu", [] { return GameLogic::ins && !Vantor::AsyncLoadScene::ins; }, 600);
    SaveData save = SaveSystem::ins->save;
    for (int i = 0; i < entries; ++i) save.parameters.push_back({Concat("kept_", i), i * 0.25});
    return SaveSystem::ins->encrypt(SaveToJson(save));
}

/// From the first frame to the menu, on a save of that size.
double StartOn(const std::string& saved) {
    const TempFolder folder;
    if (const std::error_code error = ReplaceFile(std::filesystem::path(folder.Path()) / "Save/Save.save", saved)) {
        throw std::system_error(error);
    }
    Stopwatch watch;
    HeadlessGame game({.dataFolder = folder.Path()});
    game.Await(
        "the menu", [] { return GameLogic::ins && !Vantor::AsyncLoadScene::ins; }, 600);
    return watch.Lap();
}

/// A save grows by an entry for every id that it ever held: starting on a large one should cost little more than
/// on one a tenth of its size. The difference is the figure.
double StartOnLargeSave(benchmark::UserCounters& counters) {
    const double small = StartOn(SaveWithEntries(20000));
    const double large = StartOn(SaveWithEntries(200000));
    counters["start_20k_entries_ms"] = small;
    counters["start_200k_entries_ms"] = large;
    return large - small;
}
VF_MEASURED_FIGURE(StartOnLargeSave, "start_large_save_extra_ms");

/// One write of a save that holds 200,000 entries.
void WriteLargeSave(benchmark::State& state) {
    const TempFolder folder;
    World world({.assetFolder = SourceAssetFolder(), .dataFolder = folder.Path()});
    SaveSystem& saves = *Instantiate(&world.Assets().Require<SaveSystem>("templates/core/save_system"));
    world.Step(0);
    std::vector<SaveParameterData> entries;
    for (int i = 0; i < 200000; ++i) entries.push_back({Concat("kept_", i), i * 0.25});
    saves.parameters.Entries(std::move(entries));
    for (double coins = 0; state.KeepRunning(); ++coins) saves.StoreNumber("kept_0", coins);
}
BENCHMARK(WriteLargeSave)->Name("save_write_200k_ms")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

/// Reading preferences.json when it holds that many keys.
void ReadPreferences(benchmark::State& state) {
    const TempFolder folder;
    std::string text = "{";
    for (int i = 0; i < state.range(0); ++i) text += Concat(i > 0 ? "," : "", "\"launch_", i, "\":", i + 0.5);
    text += "}";
    if (const std::error_code error = ReplaceFile(std::filesystem::path(folder.Path()) / "preferences.json", text)) {
        throw std::system_error(error);
    }
    World world({.assetFolder = SourceAssetFolder(), .dataFolder = folder.Path()});
    while (state.KeepRunning()) benchmark::DoNotOptimize(Preferences(world).GetFloat("launch_0"));
}
BENCHMARK(ReadPreferences)
    ->Name("preferences_read_100k_ms")
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(ReadPreferences)
    ->Name("preferences_read_200k_ms")
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace vf

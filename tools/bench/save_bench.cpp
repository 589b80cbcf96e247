#include "bench/figure.h"
#include "core/save/save_system.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"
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
    while (state.KeepRunning()) saves.SaveJson();
}
VF_FIGURE(WriteSave, "save_write_ms", kMillisecond);

}  // namespace
}  // namespace vf

/*
 * Times how long the main screen takes to draw in its fight state and in its completed state.
 */
#include "bench/figure.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/state.h"
#include "engine/render/graphics.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"
#include "game/main/ui_manager.h"
#include "harness/source_folder.h"

namespace vf {
namespace {

/// The main screen on its own, with no scene behind it.
template <void (UIManager::*Show)()>
void DrawScreen(benchmark::State& state) {
    const gl::Context context;
    World world({.assetFolder = SourceAssetFolder()});
    (Instantiate(&world.Assets().Require<UIManager>("templates/ui/main_screen"))->*Show)();
    // One second of frames lets the opening animations advance before anything is timed.
    for (int frame = 0; frame < 60; ++frame) world.Step(1 / 60.0f);

    const gl::Target screen(world.ScreenSize(), {});
    // Drawn once outside the loop, so that first-use work is not measured.
    world.Get<Graphics>().Draw(screen.AsSurface());
    while (state.KeepRunning()) {
        world.Get<Graphics>().Draw(screen.AsSurface());
        // Waits for the device, so the time includes the rendering itself.
        gl::Finish();
    }
}
VF_FIGURE(DrawScreen<&UIManager::Game>, "canvas_fight_ms", kMillisecond);
VF_FIGURE(DrawScreen<&UIManager::EndLevelCompleted>, "canvas_completed_ms", kMillisecond);

}  // namespace
}  // namespace vf

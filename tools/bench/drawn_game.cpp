/*
 * Runs a headless game and draws its frames to an offscreen target, timing each one.
 */
#include "bench/drawn_game.h"

#include "bench/figure.h"
#include "core/studio/async_load_scene.h"
#include "engine/render/gl/state.h"
#include "engine/render/graphics.h"
#include "game/main/game_logic.h"

namespace vf {

DrawnGame::DrawnGame(Vec2 screenSize)
    : game({.shotsFolder = pictures_.Path(), .screenSize = screenSize}),
      campaign(game, 1),
      screen_(game.world().ScreenSize(), {}) {}

void DrawnGame::Load() {
    // Draws after every frame until the menu is up, then unhooks itself so that callers can set
    // their own handler.
    game.afterFrame = [this] { Draw(); };
    game.Await(
        "the menu", [] { return GameLogic::ins && !Vantor::AsyncLoadScene::ins; }, 600);
    game.afterFrame = nullptr;
}

double DrawnGame::Draw() {
    Stopwatch watch;
    game.world().Get<Graphics>().Draw(screen_.AsSurface());
    gl::Finish();
    return watch.Lap();
}

}  // namespace vf

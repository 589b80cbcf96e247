#pragma once

#include "game/main/game_logic.h"
#include "support/test_world.h"

namespace vf {

/// A bare level whose enemies stand in a row, too far up to notice the player.
struct TestLevel {
    std::vector<std::string> enemies;  ///< Paths below templates/enemies/.
    std::string overrides;             ///< Lines of YAML laid over it.
};

/// Opens the main scene on its menu, without intro, services, loading screen or tutorials.
/// `levels` replace the campaign; without any, the game's own is played.
GameLogic& OpenMainScene(TestWorld& world, const std::vector<TestLevel>& levels = {});

}  // namespace vf

#pragma once

#include "harness/headless_game.h"

namespace vf {

/// Options for a game whose campaign is just one level, given as a template: for showing or testing one thing.
HeadlessGame::Options WithOnlyLevel(const std::string& yaml, HeadlessGame::Options options = {});

/// An empty meadow with one enemy, named Rival, that stands at `position`. `overrides` are entries of its node.
std::string LevelAgainst(const std::string& enemyTemplate, Vec2 position, const std::string& overrides = "");

}  // namespace vf

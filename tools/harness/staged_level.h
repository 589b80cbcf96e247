#pragma once

#include "harness/headless_game.h"

namespace vf {

/// Empties the list of tutorials in a world that has not opened the main scene yet.
void RemoveTutorials(World& world);

/// Options for a game whose campaign is just one level, given as a template: for showing or testing one thing.
HeadlessGame::Options WithOnlyLevel(const std::string& yaml, HeadlessGame::Options options = {});

/// An empty meadow with one enemy, named Rival, that stands at `position`. `overrides` are entries of its node.
std::string LevelAgainst(const std::string& enemyTemplate, Vec2 position, const std::string& overrides = "");

/// The same, with the enemy's feet on the middle of a slab 6 m wide.
std::string LevelWithLedge(const std::string& enemyTemplate, Vec2 position, const std::string& overrides = "");

/// A line to append to either level, which puts one more copy of a template into it.
std::string Placed(const std::string& name, const std::string& path, Vec2 position, const std::string& overrides = "");

}  // namespace vf

#pragma once

#include "harness/campaign.h"

namespace vf::playtest {

/// One stop of the tour: a new game, a player for it, and pictures to take with game.Shot.
/// A stop may set its scene by hand (a level, a wallet), since it shows the game rather than tests its balance.
struct Stop {
    explicit Stop(const HeadlessGame::Options& options) : game(options), campaign(game, options.seed) {}

    HeadlessGame game;
    Campaign campaign;
};

void TourFirstFight(Stop& stop);
void TourMenu(Stop& stop);
void TourDebugTools(Stop& stop);
void TourPlaces(Stop& stop);
void TourTrainingScene(Stop& stop);
void TourWeapons(Stop& stop);

}  // namespace vf::playtest

#pragma once

#include "harness/campaign.h"

namespace vf::playtest {

/// One stop of the tour: a new game, a player for it, and pictures to take with game.Shot.
/// A stop may set its scene by hand (a level, a wallet), since it shows the game rather than tests its balance.
struct Stop {
    explicit Stop(const HeadlessGame::Options& options) : game(WithStage(options)), campaign(game, options.seed) {}

    /// Restarts the game with this template as its only level, and waits for the menu.
    void Stage(const std::string& levelYaml);

private:
    HeadlessGame::Options WithStage(HeadlessGame::Options options);

    std::string stagedLevel_;  ///< Before `game`, which reads it as it starts.

public:
    HeadlessGame game;
    Campaign campaign;
};

void TourBosses(Stop& stop);
void TourFirstFight(Stop& stop);
void TourGrunts(Stop& stop);
void TourTutorials(Stop& stop);
void TourRewards(Stop& stop);
void TourModes(Stop& stop);
void TourMenu(Stop& stop);
void TourDebugTools(Stop& stop);
void TourPlaces(Stop& stop);
void TourTrainingAreas(Stop& stop);
void TourTrainingScene(Stop& stop);
void TourRivals(Stop& stop);
void TourSaveNotices(Stop& stop);
void TourWeapons(Stop& stop);

}  // namespace vf::playtest

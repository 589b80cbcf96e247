#pragma once

#include "harness/campaign.h"

namespace vf::playtest {

/// What the command line asks for.
struct Options {
    HeadlessGame::Options game;
    Campaign::Habits habits;
    std::string skill = "expert";  ///< Or "novice".
    int mostAttempts = 0;          ///< A level that takes more fails the campaign; 0 for no limit.
    int levels = 5;
    int firstLevel = 1;
    int minutes = 5;
    bool isRefereed = true;  ///< The fight referee watches the campaign.
    bool knowsEveryEnemy = true;
    std::string only;  ///< The one stop of the tour to make, if not all.
};

// Each command throws a PlayFailure when the game lets it down, and otherwise returns the final state's hash.
uint64_t RunCampaign(const Options& options);
uint64_t RunTraining(const Options& options);
uint64_t RunMonkey(const Options& options);
uint64_t RunTour(const Options& options);

}  // namespace vf::playtest

#include <cstdio>

#include "game/main/game_logic.h"
#include "harness/fight_referee.h"
#include "harness/state_hash.h"
#include "playtest/commands.h"
#include "playtest/shots.h"

namespace vf::playtest {
namespace {

constexpr double kSecondsBetweenShots = 3;

void Print(const Campaign::Attempt& attempt) {
    std::printf("level %2d  %-10s %-4s %5.1f s  health %3.0f%%  wallet %.0f\n", attempt.level, attempt.title.c_str(),
                attempt.isWon ? "won" : "lost", attempt.seconds, attempt.healthLeft * 100, attempt.wallet);
    std::fflush(stdout);
}

std::string ShotLabel() { return GameLogic::ins ? Concat("_level_", GameLogic::ins->Level()) : ""; }

}  // namespace

uint64_t RunCampaign(const Options& options) {
    HeadlessGame game(options.game);
    Campaign campaign(game, options.game.seed);
    campaign.habits = options.habits;
    if (options.firstLevel > 1) campaign.SkipToLevel(options.firstLevel);
    TakeShotsAlongTheWay(game, kSecondsBetweenShots, ShotLabel);
    FightReferee referee(game);
    if (options.isRefereed) WatchFights(game, referee);
    campaign.PlayThrough(options.levels, Print);
    return StateHash(game.world());
}

}  // namespace vf::playtest

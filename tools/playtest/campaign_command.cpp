/*
 * Plays the campaign with the chosen habits and skill, prints a line for each attempt and ends
 * with a tally of tries per level. The pilot is set up and levels are skipped first, then the
 * pictures and the referee are started, so those do not cover the skipped part.
 */
#include <cstdio>
#include <map>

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
    // Output to a pipe or a file is buffered in blocks, so without the flush progress would show
    // up late.
    std::fflush(stdout);
}

// An empty label makes TakeShotsAlongTheWay skip the picture, so none is taken while there is no
// GameLogic.
std::string ShotLabel() { return GameLogic::ins ? Concat("_level_", GameLogic::ins->Level()) : ""; }

}  // namespace

uint64_t RunCampaign(const Options& options) {
    HeadlessGame game(options.game);
    Campaign campaign(game, options.game.seed);
    campaign.habits = options.habits;
    campaign.pilot.skill = options.skill == "novice" ? FightPilot::Skill::Novice() : FightPilot::Skill::Expert();
    campaign.pilot.knowsEveryEnemy = options.knowsEveryEnemy;
    if (options.firstLevel > 1) campaign.SkipToLevel(options.firstLevel);
    TakeShotsAlongTheWay(game, kSecondsBetweenShots, ShotLabel);
    FightReferee referee(game);
    if (options.isRefereed) WatchFights(game, referee);
    // Tries per numbered level, the winning one included.
    std::map<int, int> attempts;
    campaign.PlayThrough(options.levels, [&](const Campaign::Attempt& attempt) {
        Print(attempt);
        if (attempt.isNumbered) ++attempts[attempt.level];
        // The attempt is already counted here, so with a limit of 3 the third one that does not
        // advance ends the run.
        if (attempt.isNumbered && !attempt.advances && options.mostAttempts > 0 &&
            attempts[attempt.level] >= options.mostAttempts) {
            game.Fail(Concat("level ", attempt.level, " is not won in ", options.mostAttempts, " attempts"));
        }
    });
    std::printf("attempts");
    for (const auto& [level, count] : attempts) std::printf(" %d:%d", level, count);
    std::printf("\n");
    return StateHash(game.world());
}

}  // namespace vf::playtest

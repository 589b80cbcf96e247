#include <cstdio>
#include <map>

#include "engine/scene/scene_loader.h"
#include "game/main/game_logic.h"
#include "harness/monkey.h"
#include "harness/state_hash.h"
#include "playtest/commands.h"

namespace vf::playtest {
namespace {

constexpr int kMinutesBetweenProofs = 5;

}  // namespace

uint64_t RunMonkey(const Options& options) {
    HeadlessGame game(options.game);
    Monkey monkey(game, options.game.seed);
    Campaign campaign(game, options.game.seed);
    if (options.firstLevel > 1) campaign.SkipToLevel(options.firstLevel);

    std::map<int, int> framesInScene;
    for (int minute = 0; minute < options.minutes;) {
        const int minutes = std::min(kMinutesBetweenProofs, options.minutes - minute);
        game.afterFrame = [&] { ++framesInScene[game.world().Get<SceneLoader>().CurrentIndex()]; };
        monkey.Play(minutes * 60);
        game.afterFrame = nullptr;
        minute += minutes;

        // From whatever state that has left, an ordinary player must be able to go on and win a level.
        campaign.ReachFight();
        campaign.PlayThrough(GameLogic::ins->Level());
        std::printf("minute %d: won level %d\n", minute, GameLogic::ins->Level() - 1);
        std::fflush(stdout);
    }
    for (const auto& [scene, frames] : framesInScene) std::printf("scene %d: %d frames\n", scene, frames);
    return StateHash(game.world());
}

}  // namespace vf::playtest

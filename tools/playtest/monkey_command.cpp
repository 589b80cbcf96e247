#include <cstdio>
#include <map>

#include "engine/scene/scene_loader.h"
#include "game/main/game_logic.h"
#include "game/training/training_game_logic.h"
#include "harness/monkey.h"
#include "harness/referee.h"
#include "harness/state_hash.h"
#include "harness/training_course.h"
#include "playtest/commands.h"

namespace vf::playtest {
namespace {

/// Short spells try many states for a way on; long ones let damage pile up.
constexpr int kLongestSpellMinutes = 4;
/// Seconds in which a change of scene that the monkey has set off comes through.
constexpr float kSettlingSeconds = 3;
constexpr int kMostTrainingAttempts = 6;

void WinTrainingLevel(HeadlessGame& game) {
    TrainingCourse course(game);
    for (int attempts = 0; attempts < kMostTrainingAttempts; ++attempts) {
        if (const auto attempt = course.PlayAttempt(); attempt.isWon) {
            std::printf("  won training level %d\n", attempt.level);
            return;
        }
    }
    game.Fail(Concat("no progress at training level ", TrainingGameLogic::ins->Level()));
}

void WinLevel(Campaign& campaign) {
    campaign.ReachFight();
    campaign.PlayThrough(GameLogic::ins->Level());
    std::printf("  won level %d\n", GameLogic::ins->Level() - 1);
}

void ReportButtons(const std::map<std::string, int>& taps) {
    for (const auto& [path, count] : taps) std::printf("%5d taps on %s\n", count, path.c_str());
}

}  // namespace

uint64_t RunMonkey(const Options& options) {
    HeadlessGame game(options.game);
    Random random(options.game.seed);
    Monkey monkey(game, random.Next());
    Campaign campaign(game, random.Next());
    if (options.firstLevel > 1) campaign.SkipToLevel(options.firstLevel);

    Referee referee(game);
    std::map<int, int> framesInScene;
    bool isMonkeysTurn = false;
    game.afterFrame = [&] {
        referee.Watch();
        if (isMonkeysTurn) ++framesInScene[game.world().Get<SceneLoader>().CurrentIndex()];
    };
    for (int minute = 0; minute < options.minutes;) {
        const int minutes = std::min(random.Range(1, kLongestSpellMinutes + 1), options.minutes - minute);
        std::printf("minutes %d to %d\n", minute, minute + minutes);
        std::fflush(stdout);
        isMonkeysTurn = true;
        monkey.Play(minutes * 60);
        isMonkeysTurn = false;
        minute += minutes;

        // From whatever state that has left, an ordinary player must be able to go on and win a level.
        if (TrainingGameLogic::ins) game.Run(kSettlingSeconds);
        if (TrainingGameLogic::ins && random.Chance(60)) WinTrainingLevel(game);
        WinLevel(campaign);
        // The screens that follow a fight would otherwise fall mostly to the ordinary player.
        if (random.Chance(50)) campaign.pilot.Fight();
    }
    for (const auto& [scene, frames] : framesInScene) std::printf("scene %d: %d frames\n", scene, frames);
    ReportButtons(monkey.Taps());
    return StateHash(game.world());
}

}  // namespace vf::playtest

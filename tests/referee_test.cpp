/*
 * Commits one foul at a time in a running fight and expects the referee to stop the game with a
 * message that names it.
 */
#include "harness/referee.h"

#include <gmock/gmock.h>

#include "combat/fighters/player.h"
#include "core/wallet/currency.h"
#include "game/main/game_logic.h"
#include "game/main/ui_manager.h"
#include "harness/campaign.h"
#include "harness/staged_level.h"

namespace vf {
namespace {

TEST(Referee, CallsEveryFoul) {
    struct Foul {
        const char* call;
        void (*commit)();
    };
    const Foul fouls[] = {
        {"without the wins", [] { GameLogic::ins->Level(2); }},
        {"paid twice", [] { UIManager::ins->money->AddValueAnim(100); }},
        {"beyond the walls", [] { GameLogic::ins->gamePlayer->SetPosition(Vec3(30, 5, 0)); }},
    };
    for (const Foul& foul : fouls) {
        // Each foul gets its own game, so nothing left by one can set off the call for the next.
        HeadlessGame game(WithOnlyLevel(LevelAgainst("templates/enemies/punk", {3, 4})));
        Referee referee(game);
        // The referee watches after each frame, so its exception comes out of game.Run below, not
        // out of the foul itself.
        game.afterFrame = [&] { referee.Watch(); };
        Campaign campaign(game, 1);
        campaign.ReachFight();
        campaign.pilot.StartFight();
        foul.commit();
        EXPECT_THAT([&] { game.Run(3); }, testing::ThrowsMessage<PlayFailure>(testing::HasSubstr(foul.call)));
    }
}

}  // namespace
}  // namespace vf

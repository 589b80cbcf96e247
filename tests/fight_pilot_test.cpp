#include "harness/fight_pilot.h"

#include <gtest/gtest.h>

#include "combat/health/mob_parameter.h"
#include "game/main/ui_manager.h"
#include "harness/campaign.h"
#include "harness/fight_referee.h"
#include "harness/staged_level.h"
#include "ui/hud/ui_target_manager.h"

namespace vf {
namespace {

// Like a person, the test player goes after an enemy that it sees, or that a marker on the screen's edge points at,
// and knows nothing of one that the screen does not show.
TEST(FightPilot, KnowsOnlyOfTheEnemiesThatTheScreenShows) {
    const std::pair<Vec2, bool> cases[] = {{{3, 4}, true}, {{0, 40}, true}, {{0, 40}, false}};
    for (const auto& [place, isMarked] : cases) {
        HeadlessGame game(WithOnlyLevel(LevelAgainst("templates/enemies/sparring_partner", place)));
        Campaign campaign(game, 1);
        campaign.pilot.knowsEveryEnemy = false;
        campaign.ReachFight();
        campaign.pilot.StartFight();
        UIManager::ins->targetManager->IsActive(isMarked);
        game.Run(0.5f);
        const MobParameter& rival = *game.FindActive("Rival")->Get<MobParameter>();
        SCOPED_TRACE(Concat(place, isMarked ? " marked" : " unmarked"));
        EXPECT_EQ(WhereShown(rival).has_value(), place.y < 10 || isMarked);
        EXPECT_EQ(campaign.pilot.NearestEnemy() == &rival, place.y < 10 || isMarked);
    }
}

}  // namespace
}  // namespace vf

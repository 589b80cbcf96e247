#include <gtest/gtest.h>

#include "combat/fighters/player.h"
#include "core/stats/idle_parameter_data.h"
#include "engine/scene/asset_store.h"
#include "game/main/game_logic.h"
#include "harness/campaign.h"
#include "harness/staged_level.h"

namespace vf {
namespace {

TEST(Cornered, TheStrongestFighterOfEachWeaponGetsAwayFromAWall) {
    for (const char* weapon : {"energy_ball", "volley", "dash"}) {
        for (const float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE(Concat(weapon, " ", side));
            HeadlessGame game(WithOnlyLevel(LevelAgainst("templates/enemies/grunts/gunner", {0, -5})));
            Campaign campaign(game, 1);
            campaign.SkipToLevel(90);
            AssetStore& assets = game.world().Assets();
            assets.Files().Add(
                "skin", Concat("{extends: templates/skins/hero, Player: {defaultWeaponAction0: templates/weapons/",
                               weapon, "}}"));
            GameLogic::ins->SetPlayer(&assets.Require<Player>("skin"));
            Player& player = *GameLogic::ins->gamePlayer;
            ASSERT_GT(player.Power(), 2.3);
            game.Step();
            campaign.pilot.StartFight();
            player.SetPosition({side * 9.65f, 10, 0});

            for (int hop = 0; hop < 2; ++hop) {
                campaign.pilot.Hold();
                campaign.pilot.TravelTo({side * 2, 10, 0});
            }
            campaign.pilot.Hold();
            EXPECT_LT(side * player.node().Position().x, 7);
        }
    }
}

}  // namespace
}  // namespace vf

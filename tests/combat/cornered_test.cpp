#include <gtest/gtest.h>

#include "combat/fighters/player.h"
#include "combat/health/mob_parameter.h"
#include "engine/scene/asset_store.h"
#include "game/main/game_logic.h"
#include "harness/campaign.h"

namespace vf {
namespace {

TEST(Cornered, AStrongVolleyFighterGetsAwayFromTheWallThatRecoilPinsHimTo) {
    // The falling towers, on the third round of the campaign: the left wall is near, and the gunners are far.
    constexpr int kLevel = 68;
    constexpr float kAtLeftWall = -3.63f;
    HeadlessGame game;
    Campaign campaign(game, 1);
    campaign.SkipToLevel(kLevel);
    AssetStore& assets = game.world().Assets();
    assets.Files().Add("skin",
                       "{extends: templates/skins/hero, Player: {defaultWeaponAction0: templates/weapons/volley}}");
    GameLogic::ins->SetPlayer(&assets.Require<Player>("skin"));
    game.Step();
    campaign.pilot.StartFight();
    for (const char* rival : {"Punk", "Bruiser"}) game.FindActive(rival)->Get<MobParameter>()->live(0);

    Player& player = *GameLogic::ins->gamePlayer;
    player.SetPosition({kAtLeftWall, 3.6f, 0});
    for (int turn = 0; turn < 8 && player.node().Position().x < 0; ++turn) campaign.pilot.TakeTurn();
    EXPECT_GT(player.node().Position().x, 0);
}

}  // namespace
}  // namespace vf

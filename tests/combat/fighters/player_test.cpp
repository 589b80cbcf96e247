/*
 * Runs the real game without a display on a single level and lets a pilot play it by touch. The
 * fixture brings the campaign to the fight, and a test may then swap the player for another skin
 * or weapon. A swap replaces the player object, so the tests fetch it anew through ThePlayer.
 * Outcomes are read from the game's state and from counts of logged messages.
 */
#include "combat/fighters/player.h"

#include <gtest/gtest.h>

#include "combat/health/mob_parameter.h"
#include "combat/weapons/thalvex_action.h"
#include "core/camera/camera_manager.h"
#include "engine/scene/asset_store.h"
#include "game/main/game_logic.h"
#include "harness/campaign.h"
#include "harness/staged_level.h"

namespace vf {
namespace {

/// The real game on one level, with one punk.
class PlayerTest : public testing::Test {
protected:
    PlayerTest() { campaign.ReachFight(); }

    // Stores the template under a fixed path, loads it as the player and runs briefly so that the
    // new player is in place before the test touches him.
    void Become(const std::string& yaml) {
        game.world().Assets().Files().Add("templates/skins/staged", yaml);
        GameLogic::ins->SetPlayer(GameLogic::ins->GetResource("templates/skins/staged"));
        game.Run(0.2f);
    }
    static Player& ThePlayer() { return *GameLogic::ins->gamePlayer; }

    // Has to be declared before the campaign, which is built on it; members are constructed in
    // order of declaration.
    HeadlessGame game{WithOnlyLevel(LevelAgainst("templates/enemies/punk", {3, 4}))};
    Campaign campaign{game, 1};
};

// The parameter is the name of a weapon template, which is put in the first slot.
class PlayerWithWeapon : public PlayerTest, public testing::WithParamInterface<const char*> {};

TEST_P(PlayerWithWeapon, WinsByFingerWithoutTheBeam) {
    Become(
        Concat("{extends: templates/skins/hero, Player: {defaultWeaponAction0: templates/weapons/", GetParam(), "}}"));
    // Keeps the pilot from using the beam, so the win must come from the weapon under test. The
    // log count below confirms it.
    campaign.pilot.skill.beamChance = 0;
    campaign.pilot.Fight();
    EXPECT_TRUE(GameLogic::ins->isDoneTask);
    EXPECT_EQ(game.Logged("Active MobAction EnergyBeam"), 0);
}

INSTANTIATE_TEST_SUITE_P(FirstWeapons, PlayerWithWeapon, testing::Values("energy_ball", "volley", "dash"));

TEST_F(PlayerTest, ALongHoldOfTheSpecialThrowsTheBlastAndStartsTheBeam) {
    Become("{extends: templates/fighters/player_special, Player: {parameter: shop/skins/hero}}");
    const auto& special = *ThePlayer().node().GetInChildren<ThalvexAction>();
    campaign.pilot.Hold();
    game.MoveTo({0, 384});
    // One unbroken hold goes through two stages: the blast is thrown once, then the beam starts.
    // Lifting the finger ends the beam and sets the energy type back to Ball.
    EXPECT_TRUE(game.RunUntil([&] { return special.isBeamFollow; }, 2));
    EXPECT_EQ(game.Logged("End Action Blast"), 1);
    game.Lift();
    game.Run(0.1f);
    EXPECT_FALSE(special.isBeamFollow);
    EXPECT_EQ(special.typeEnergy, ThalvexAction::TypeEnergy::Ball);
}

TEST_F(PlayerTest, NoWeaponTakesThePlayerThroughAWall) {
    constexpr float kWall = 10;
    for (const char* skin : {"hero", "wizard"}) {
        GameLogic::ins->SetPlayer(GameLogic::ins->GetResource(Concat("templates/skins/", skin)));
        game.Run(0.2f);
        campaign.pilot.StartFight();
        for (const float gap : {0.35f, 0.6f, 1.0f}) {
            // Refilled for each gap so that wounds from earlier hops do not end the run.
            ThePlayer().Live(ThePlayer().MaxLive());
            // The wall is at x = -10, so a gap of 0.35 puts the player at -9.65. Each hop then
            // aims 5 m further left, well beyond the wall.
            ThePlayer().SetPosition({gap - kWall, 10, 0});
            for (int hops = 0; hops < 3; ++hops) {
                campaign.pilot.Hold();
                campaign.pilot.TravelTo(ThePlayer().node().Position() + Vec3{-5, 1, 0});
                EXPECT_GT(ThePlayer().node().Position().x, -kWall) << skin << " from " << gap << " m";
            }
        }
    }
}

TEST_F(PlayerTest, FramesAnEnemyOnlyWhileItIsNearAndAlive) {
    const auto& framed = GameLogic::ins->cameraManager->followMobs;
    MobParameter& punk = *game.FindActive("Rival")->Get<MobParameter>();
    const auto framedAt = [&](float height) {
        ThePlayer().SetPosition(punk.node().Position() + kUp * height);
        // Two periods of the eye check, so at least one has run since the move.
        game.Run(2 * ThePlayer().stepTimeEye);
        return framed.size() == 1;
    };
    // A height between the two distances. An enemy already in the frame stays there, and is
    // dropped only past the outer distance, so the camera does not flicker at a single limit.
    const float between = (ThePlayer().distanceEyeInTarget + ThePlayer().distanceEyeOutTarget) / 2;
    EXPECT_TRUE(framedAt(4));
    EXPECT_TRUE(framedAt(between));
    EXPECT_FALSE(framedAt(ThePlayer().distanceEyeOutTarget + 2));
    EXPECT_TRUE(framedAt(4));
    punk.Damage(punk.live());
    game.Run(2);
    EXPECT_TRUE(framed.empty());
}

TEST_F(PlayerTest, AKnockDownSpoilsTheChargeAndTheNextTouchWorksAgain) {
    campaign.pilot.Hold();
    game.Run(0.5f);
    // Going limp for a moment is enough to lose the charge, even though the ragdoll is switched
    // off again at once.
    ThePlayer().mobParameter->isRagdol(true);
    ThePlayer().mobParameter->isRagdol(false);
    EXPECT_EQ(ThePlayer().Energy(), 0);
    // A new hold can charge only after the player has come round.
    ASSERT_TRUE(game.RunUntil([] { return !ThePlayer().mobParameter->isUnconscious; }, 1));
    campaign.pilot.Hold();
    EXPECT_GT(ThePlayer().Energy(), 0);
}

}  // namespace
}  // namespace vf

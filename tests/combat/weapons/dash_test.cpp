/*
 * Sends a hero flying as a projectile with the dash weapon and checks the flight, its bounces, its
 * hits and the ways it can start late or end early. The Duel fixture supplies the hero, the rivals
 * and the touch input; a test shoots, waits in Finish until the dash is over, and then looks at
 * positions, live points or the log. The charge is both fuel and strength, so distance and damage
 * depend on what is left of it.
 */
#include "combat/body/ragdol_manager.h"
#include "combat/weapons/bull_action.h"
#include "engine/physics/collider.h"
#include "support/duel.h"

namespace vf {
namespace {

class Dash : public Duel {
protected:
    Dash() { SpawnHero("defaultWeaponAction0: templates/weapons/dash"); }
    BullAction& Weapon() const { return WeaponOfHero<BullAction>(); }
    // Waits up to 4 s. A failed ASSERT leaves only this function, so the calling test still runs
    // its remaining checks.
    void Finish() const {
        ASSERT_TRUE(world.RunUntil([&] { return !Weapon().isBullMove(); }, 4));
    }
};

TEST_F(Dash, FliesAtTheSpeedOfItsAimUntilTheChargeIsBurnt) {
    for (const bool isPhysical : {true, false}) {
        // The second pass reuses the same hero, who must return to the origin for the position to
        // equal the distance flown.
        hero->SetPosition({});
        Weapon().isBullPhisic = isPhysical;
        Shoot(45, {0.5f, 0});
        // Energy divided by the burn rate gives the flight time. An aim of length 0.5 flies at the
        // middle of the speed range, so the expected distance is that speed times this time.
        const float seconds = hero->Energy() / Weapon().dischargeBullSpeed;
        Finish();
        const float speed = (Weapon().moveBullSpeedMin + Weapon().moveBullSpeedMax) / 2;
        EXPECT_NEAR(hero->node().Position().x, speed * seconds, 1.2f) << isPhysical;
        EXPECT_EQ(hero->Energy(), 0);
    }
}

// The wall is upright, so only x changes sign: equal parts right and up become equal parts left
// and up.
TEST_F(Dash, BouncesOffAWallAboutItsNormal) {
    SpawnWall({5, 0}, {1, 40});
    Shoot(60, {0.7f, 0.7f});
    Finish();
    world.Step(3);
    EXPECT_LT(HeroVelocity().x, -1);
    EXPECT_NEAR(HeroVelocity().y, -HeroVelocity().x, 0.2f);
}

TEST_F(Dash, StopsAtTheFirstBodyAndKnocksItDown) {
    const Character& first = SpawnRival({5, kChestHeight});
    Shoot(60, kEast);
    Finish();
    EXPECT_LT(first.Live(), 85);
    EXPECT_TRUE(first.mobParameter->isUnconscious);
    EXPECT_LT(hero->node().Position().x, 5);
}

TEST_F(Dash, PiercingHitsEachBodyOnceAndSparesArmour) {
    Weapon().isTaran = true;
    Weapon().isBullPhisic = false;
    Weapon().isRagdolMob = false;
    // Hits must cost no charge and push nobody, so that only the burning of the dash itself makes
    // the later hit weaker.
    Weapon().impactDischarge = Weapon().forceImpact = 0;
    // The rivals stand 5 m apart, more than this distance, so each can be struck as a new target.
    Weapon().resetImpactDistance = 2;
    // Or it would shove the first body along in front of it.
    hero->ragdolManager->collider->SetEnabled(false);
    const Character& armoured = SpawnRival({4, kChestHeight});
    armoured.mobParameter->isArmor = true;
    const Character& second = SpawnRival({9, kChestHeight});
    const Character& third = SpawnRival({14, kChestHeight});
    Shoot(80, kEast);
    Finish();

    EXPECT_EQ(armoured.Live(), 100);
    // Rivals are numbered in the order they were spawned: the armoured one is the first, so these
    // are the second and third.
    EXPECT_EQ(world.Logged("Bull Damage object Rival2"), 1);
    EXPECT_EQ(world.Logged("Bull Damage object Rival3"), 1);
    EXPECT_LT(second.Live(), third.Live()) << "the charge, and so the damage, wanes";
}

TEST_F(Dash, TheSphereItselfStrikesWhatItTouches) {
    // With the sweep ahead blind, only the sphere's own contacts can find the body.
    Weapon().checkCollisionImpactLayer = {};
    Shoot(80, kEast);
    // Waiting for isActiveImpact before placing the rival makes sure that the sphere can already
    // strike when they meet, 1.5 m ahead of the hero's middle.
    ASSERT_TRUE(world.RunUntil([&] { return Weapon().isActiveImpact; }));
    const Vec3 middle = hero->mobParameter->GetAveragePosition();
    const Character& rival = SpawnRival({middle.x + 1.5f, middle.y});
    Finish();
    EXPECT_LT(rival.Live(), 100);
    EXPECT_TRUE(rival.mobParameter->isUnconscious);
    EXPECT_EQ(world.Logged("Bull Damage object Rival1"), 1);
}

TEST_F(Dash, LetGoDuringAKnockDownItSetsOffOnceTheFighterIsUp) {
    hero->unconsciousTime = 0.6f;
    // Switching the ragdoll on and off again leaves the hero unconscious for unconsciousTime, here
    // 0.6 s, so the shot falls within it.
    hero->mobParameter->isRagdol(true);
    hero->mobParameter->isRagdol(false);
    Shoot(70, kEast);
    world.Run(0.2f);
    ASSERT_TRUE(hero->mobParameter->isUnconscious);
    EXPECT_EQ(hero->node().Position().x, 0) << "the root has left the limp body behind";
    // This waits for the delayed dash only because isBullMove already reads true while the hero is
    // still down.
    Finish();
    EXPECT_GT(hero->mobParameter->MainBonePosition().x, 5);
}

TEST_F(Dash, ANewPressCutsItShortAndKeepsWhatIsLeft) {
    Shoot(70, kEast);
    world.Run(0.4f);
    const float left = hero->Energy();
    Press();
    EXPECT_FALSE(Weapon().isBullMove());
    EXPECT_NEAR(hero->Energy(), left, 2);
    world.Run(0.1f);
    // The hero coasts on in the same direction, but slower than the slowest dash.
    EXPECT_GT(HeroVelocity().x, 0.5f);
    EXPECT_LT(HeroVelocity().x, Weapon().moveBullSpeedMin);
}

}  // namespace
}  // namespace vf

/*
 * Follows a volley of EnergyMoreBallAction from one shot to its last ball, and disturbs it on the
 * way with presses, a doubled event, damage and a transformation. The tests wait on
 * currentCountShots to stop at a chosen ball and on Finish to reach the end, where the count must
 * still equal countShots.
 */
#include "combat/projectiles/blast_bullet.h"
#include "combat/weapons/energy_more_ball_action.h"
#include "support/duel.h"

namespace vf {
namespace {

class Volley : public Duel {
protected:
    Volley() { SpawnHero("defaultWeaponAction0: templates/weapons/volley"); }
    EnergyMoreBallAction& Weapon() const { return WeaponOfHero<EnergyMoreBallAction>(); }
    void Finish() const {
        // Gives the volley 3 s. A failed ASSERT leaves this helper but not the test that called
        // it, which goes on to its own checks.
        ASSERT_TRUE(world.RunUntil([&] { return !Weapon().isActiveShots; }, 3));
    }
};

TEST_F(Volley, ThrowsEveryBallFromAlternatingHandsWithTheWholeCharge) {
    Shoot(50, kEast);
    for (int thrown = 1; thrown <= Weapon().countShots; ++thrown) {
        ASSERT_TRUE(world.RunUntil([&] { return Weapon().currentCountShots == thrown; }, 1));
        const BlastBullet& ball = *Weapon().currentbullet;
        // Odd balls leave from handRT and even ones from handLT.
        const Node& hand = thrown % 2 == 1 ? *hero->handRT : *hero->handLT;
        // Takes one frame of flight at full speed back off the ball, which gives the point it left
        // from.
        const Vec3 start = ball.node().Position() - Normalized(ball.direction) * ball.moveSpeedMax * Time::Delta();
        EXPECT_LT(Distance(Vec2(start), Vec2(hand.Position())), 0.02f);
        EXPECT_NEAR(ball.Energy(), 50, 2);
        EXPECT_LE(Angle(ball.direction, kRight), Weapon().shotAngle + 0.1f);
        Press();
        EXPECT_FALSE(Weapon().isActiveAction);
    }
    Finish();
    EXPECT_EQ(std::ssize(Balls()), Weapon().countShots);
}

TEST_F(Volley, HomesOnAnEnemyBesideTheAim) {
    // Without any spread the balls set out along the aim, so a hit on a rival 2.6 above chest
    // height has to come from turning in flight.
    Weapon().shotAngle = 0;
    const Character& rival = SpawnRival({8, kChestHeight + 2.6f});
    Shoot(50, kEast);
    world.Run(1.5f);
    EXPECT_LT(rival.Live(), 100);
}

TEST_F(Volley, EventsThatComeTogetherThrowOneBall) {
    Shoot(30, kEast);
    ASSERT_TRUE(world.RunUntil([&] { return Weapon().currentCountShots == 1; }));
    // Raises the attack event once more in the frame that has already thrown a ball.
    hero->ActiveActionHandler("attack");
    EXPECT_EQ(Balls().size(), 1U);
}

TEST_F(Volley, AHitInTheMiddleDoesNotJamIt) {
    Shoot(30, kEast);
    ASSERT_TRUE(world.RunUntil([&] { return Weapon().currentCountShots == 2; }));
    hero->mobParameter->Damage(5, 0);
    Finish();
    EXPECT_EQ(Weapon().currentCountShots, Weapon().countShots);
    EXPECT_FALSE(hero->isLockAnim);
}

TEST_F(Volley, NeitherJamsNorCutsShortATransformation) {
    Shoot(30, kEast);
    ASSERT_TRUE(world.RunUntil([&] { return Weapon().currentCountShots == 2; }));
    bool isGranted = false;
    hero->ActiveSuperMode([&isGranted] { isGranted = true; });
    world.Run(0.1f);
    hero->SetImpact(0);
    // A second shot asked for during the transformation must neither restart the volley nor keep
    // the super mode's callback from running.
    Shoot(30, kEast);

    Finish();
    EXPECT_TRUE(isGranted);
    EXPECT_EQ(Weapon().currentCountShots, Weapon().countShots);
    EXPECT_FALSE(hero->isLockAnim);
}

TEST_F(Volley, APressTeleportsToTheLastBallAndAbsorbsIt) {
    Shoot(50, kEast);
    Finish();
    world.Run(0.3f);
    // Place and charge are copied before the press, because the press takes this ball out of the
    // world.
    const Vec3 place = Weapon().currentbullet->node().Position();
    const float charge = Weapon().currentbullet->Energy();
    Press();
    EXPECT_TRUE(Near(hero->EnergyPosition(), place, 0.5f));
    EXPECT_NEAR(hero->Energy(), charge, 2);
    EXPECT_EQ(std::ssize(Balls()), Weapon().countShots - 1);
}

}  // namespace
}  // namespace vf

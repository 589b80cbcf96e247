/*
 * Plays the energy ball through touches: pressing charges a ball in the hand, dragging aims it,
 * and releasing throws it. A press while the ball is in flight teleports the hero to it instead.
 * Weapon, hero, ball, camera and time scale have to change together, so the tests check several of
 * them after each step. Pointers and values from the ball are taken before the press or hit that
 * changes them.
 */
#include "combat/weapons/energy_ball_action.h"

#include "combat/aim/direction_arrow.h"
#include "combat/projectiles/blast_bullet.h"
#include "core/camera/camera_manager.h"
#include "support/duel.h"

namespace vf {
namespace {

class EnergyBall : public Duel {
protected:
    EnergyBall() { SpawnHero(); }
    EnergyBallAction& Weapon() const { return WeaponOfHero<EnergyBallAction>(); }
};

// The press discards the 80 and starts at 10, then adds 50 a second. With time scaled to 0.25, a
// charge that followed the slowed clock would reach only about 22.
TEST_F(EnergyBall, ChargesAtFullPaceWhileTheWorldIsSlowed) {
    hero->Energy(80);
    Press();
    Drag({0, 3});
    world.Run(1);

    EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
    EXPECT_NEAR(hero->Energy(), 10 + 50, 3);
    ASSERT_EQ(Balls().size(), 1U);
    EXPECT_FLOAT_EQ(Balls()[0]->Energy(), hero->Energy());
    EXPECT_TRUE(Near(Balls()[0]->node().Position(), hero->EnergyPosition(), 0.1f));
    // The drag is 3 long, but the aim keeps length 1.
    EXPECT_TRUE(Near(Weapon().targetDirection, kUp));
    EXPECT_TRUE(Weapon().directionArrow->IsActive());
}

TEST_F(EnergyBall, AShotRecoilsHurtsAndGivesTheCameraBack) {
    Character& rival = SpawnRival({6, kChestHeight});
    Shoot(60, kEast);
    EXPECT_EQ(hero->Energy(), 0);
    EXPECT_EQ(SceneCamera().followT, &Balls().at(0)->node());
    world.Run(0.1f);
    EXPECT_LT(HeroVelocity().x, -1);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);

    ASSERT_TRUE(world.RunUntil([&] { return Balls().empty(); }));
    EXPECT_LT(rival.Live(), 90);
    EXPECT_EQ(hero->Live(), 100);
    EXPECT_EQ(Weapon().currentbullet, nullptr);
    // The camera lingers where the ball struck and goes back to the hero only after
    // timeDelayDestroyBullet.
    EXPECT_NEAR(SceneCamera().GetFollowPosition().x, 5.5f, 1);
    world.Run(Weapon().timeDelayDestroyBullet + 0.1f);
    EXPECT_EQ(SceneCamera().followT.get(), hero->mobParameter->camTargetT.get());
}

// With no drag there is no direction to throw in, so the charge is lost, the ball goes away and
// the hero feels no recoil.
TEST_F(EnergyBall, AReleaseWithoutAimFizzles) {
    Press();
    world.Run(0.5f);
    Release();
    world.Run(0.2f);

    EXPECT_TRUE(Balls().empty());
    EXPECT_EQ(hero->Energy(), 0);
    EXPECT_TRUE(Near(hero->node().Position(), {}));
    EXPECT_EQ(SceneCamera().followT.get(), hero->mobParameter->camTargetT.get());
}

TEST_F(EnergyBall, APressTeleportsToTheFlyingBallAndKeepsItsCharge) {
    Shoot(60, kEast);
    world.Run(0.5f);
    const BlastBullet* ball = Balls().at(0);
    // Copied before the press, which puts the ball back into the hero's hand and so changes both
    // values.
    const Vec3 place = ball->node().Position();
    const float charge = ball->Energy();
    ASSERT_GT(place.x, 6);

    Press();
    EXPECT_TRUE(Near(hero->EnergyPosition(), place, 0.5f));
    EXPECT_EQ(hero->node().Position().z, 0);
    EXPECT_NEAR(hero->Energy(), charge, 2);
    world.Run(0.1f);
    EXPECT_GT(HeroVelocity().x, 0.5f);
    // The very same ball is held again, not a new one. The const_cast only matches the element
    // type of the list.
    EXPECT_EQ(Balls(), std::vector{const_cast<BlastBullet*>(ball)});
    EXPECT_FALSE(ball->isMove);
}

TEST_F(EnergyBall, ATeleportJustAboveTheFloorKeepsTheFeetOutOfIt) {
    SpawnWall({10, 0}, {14, 1.2f});
    Shoot(20, kEast);
    ASSERT_TRUE(world.RunUntil([&] { return Balls().at(0)->node().Position().x > 6; }));
    Press();
    // The floor is 1.2 thick around height 0, so its top lies at 0.6. The ball flies close above
    // it, and a root placed by the ball's height alone could end up inside.
    EXPECT_GE(hero->node().Position().y, 0.6f);
}

// If an earlier touch left its charging running, the energy would rise faster than 50 a second and
// pass 60.
TEST_F(EnergyBall, QuickTouchesDoNotChargeTwice) {
    for (int touch = 0; touch < 3; ++touch) {
        Press();
        Release();
    }
    Press();
    world.Run(1);
    EXPECT_NEAR(hero->Energy(), 10 + 50, 3);
}

TEST_F(EnergyBall, AForgottenBallDoesNotTakeTheNextOneWithIt) {
    Shoot(30, kEast);
    world.Run(0.2f);
    BlastBullet* first = Balls().at(0);
    Weapon().Resset();
    Press();
    // The hero is still left of the start from the recoil, so the press did not teleport him to
    // the forgotten ball.
    EXPECT_LT(hero->node().Position().x, 0);

    first->Destroy();
    ASSERT_EQ(Balls().size(), 1U);
    // The end of the old ball must not clear the reference to the new one.
    EXPECT_EQ(Weapon().currentbullet, Balls()[0]);
}

TEST_F(EnergyBall, LosingTheHeldBallEndsTheHold) {
    ChargeTo(40, kEast);
    Balls().at(0)->Destroy();
    world.Run(0.2f);

    EXPECT_EQ(hero->Energy(), 0);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    // The touch itself is still down; only what it was charging has ended.
    EXPECT_TRUE(Weapon().isActiveHold(kTouch));
}

// The beam is the pair that takes over at full charge. Without it the ball flies off by itself,
// with the touch still held.
TEST_F(EnergyBall, WithoutAPairAFullChargeIsThrown) {
    hero->DeEquipAction("EnergyBeam");
    ChargeTo(100, kEast);
    world.Step(2);
    EXPECT_FALSE(Weapon().isActiveAction);
    EXPECT_TRUE(Balls().at(0)->isMove);
}

}  // namespace
}  // namespace vf

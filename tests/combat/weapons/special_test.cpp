/*
 * Plays ThalvexAction through a duel, mostly by calling the weapon's own methods with touch
 * positions. AimEast starts the action, drags it a quarter of the screen east and lets half a
 * second pass, and the tests then release the shot or switch it to the beam. The rival's remaining
 * life shows whether the shot landed.
 */
#include "combat/projectiles/blast_bullet.h"
#include "combat/weapons/thalvex_action.h"
#include "support/duel.h"

namespace vf {
namespace {

class Special : public Duel {
protected:
    Special() { SpawnHero("defaultWeaponAction0: templates/weapons/special, defaultWeaponAction1: ~"); }
    ThalvexAction& Weapon() const { return WeaponOfHero<ThalvexAction>(); }

    void AimEast() const {
        Weapon().StartAction(kTouch);
        Weapon().DragAction(kTouch + kEast * (world->ScreenSize().x / 4));
        world.Run(0.5f);
    }
};

TEST_F(Special, HearsNoHoldsFromItsFighter) {
    Press();
    EXPECT_FALSE(Weapon().isActiveAction);
}

TEST_F(Special, ThrowsABlastThatFliesOnAfterATeleport) {
    const Character& rival = SpawnRival({12, kChestHeight});
    AimEast();
    EXPECT_TRUE(Near(Weapon().targetDirection, kRight));
    Weapon().EndAction(kTouch);
    world.Run(0.4f);

    // Starting again while the blast is in flight takes the hero past x = 4, and the blast must
    // still go on to the rival at 12.
    Weapon().StartAction(kTouch);
    EXPECT_GT(hero->node().Position().x, 4);
    EXPECT_TRUE(Weapon().currentBlast->isMove);
    EXPECT_TRUE(world.RunUntil([&] { return rival.Live() < 100; }, 3));
}

TEST_F(Special, ItsBeamBurnsForItsTimeAndFallsBackToTheBall) {
    const Character& rival = SpawnRival({5, kChestHeight});
    Weapon().typeEnergy = ThalvexAction::TypeEnergy::Beam;
    Weapon().startInput = kTouch;
    AimEast();
    Weapon().CreateBeam();
    Weapon().ActiveBeam();

    // Stops 0.1 s before the beam's time is up. The 0.2 s below ends 0.1 s after it, so the checks
    // bracket the moment the beam goes out.
    world.Run(Weapon().timeBeamActive - 0.1f);
    EXPECT_TRUE(Weapon().isBeamFollow);
    EXPECT_LT(rival.Live(), 100 - 5 * Weapon().beamDamage);
    world.Run(0.2f);
    EXPECT_FALSE(Weapon().isBeamFollow);
    EXPECT_FALSE(Weapon().isActiveAction);
    EXPECT_EQ(Weapon().typeEnergy, ThalvexAction::TypeEnergy::Ball);
}

}  // namespace
}  // namespace vf

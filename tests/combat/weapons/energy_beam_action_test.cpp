/*
 * Overcharges a weapon until the energy beam takes over, then checks how long it burns, whom it
 * hurts and how it returns the turn. Overcharge is the common way in: it fills the charge to 100
 * and waits for the beam to follow the aim. The fixture spawns no hero of its own, so each test
 * calls SpawnHero first.
 */
#include "combat/weapons/energy_beam_action.h"

#include "support/duel.h"

namespace vf {
namespace {

class EnergyBeam : public Duel {
protected:
    EnergyBeamAction& Weapon() const { return WeaponOfHero<EnergyBeamAction>(); }

    void Overcharge(Vec2 aim) const {
        ChargeTo(100, aim);
        // The handover may take a few frames after the charge is full, but no longer than 0.1 s.
        ASSERT_TRUE(world.RunUntil([&] { return Weapon().isBeamFollow; }, 0.1f));
    }
};

// Runs the same handover from each first weapon, since all three share the beam as their pair.
class HandOver : public EnergyBeam, public testing::WithParamInterface<const char*> {};

TEST_P(HandOver, AFullChargeBecomesTheBeamAndTheSpentBeamGivesTheWeaponBack) {
    SpawnHero(Concat("defaultWeaponAction0: templates/weapons/", GetParam()));
    Overcharge({0, 1});
    EXPECT_EQ(hero->GetActiveWeaponAction(), &Weapon());
    EXPECT_TRUE(Balls().empty());
    EXPECT_TRUE(Near(Weapon().nextTargetDirection, kUp));

    const double start = Time::RealNow();
    Release();
    world.Run(0.5f);
    EXPECT_TRUE(Weapon().isBeamFollow);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);

    ASSERT_TRUE(world.RunUntil([&] { return !Weapon().isBeamFollow; }));
    // Letting go does not stop the beam: it burns the full 100 at beamConsumeEnergy a second,
    // measured in real time.
    EXPECT_NEAR(Time::RealNow() - start, 100 / Weapon().beamConsumeEnergy, 0.1);
    EXPECT_EQ(hero->GetActiveWeaponAction(), hero->weaponActionGroup0.get());
    EXPECT_FALSE(hero->weaponActionGroup0->isActiveAction);
    EXPECT_EQ(Weapon().currentBeam, nullptr);
    // One switch to the beam and one back.
    EXPECT_EQ(world.Logged("ACTIVE PAIR WEAPON"), 2);
}

INSTANTIATE_TEST_SUITE_P(FirstWeapons, HandOver, testing::Values("energy_ball", "volley", "dash"));

TEST_F(EnergyBeam, BurnsOnceATickAndStopsAtAWall) {
    SpawnHero();
    // With 1000 live the rival outlasts the whole second, so the loss equals ticks times
    // beamDamage.
    Character& exposed = SpawnRival({4, kChestHeight}, "_maxLive: 1000");
    const Character& sheltered = SpawnRival({9, kChestHeight});
    SpawnWall({7, 0}, {1, 20});
    int ticks = 0;
    exposed.mobParameter->onDamage.Add([&ticks] { ++ticks; });

    Overcharge(kEast);
    world.Run(1);
    // A tick comes once the interval has passed and a frame has been added, hence the extra
    // kFrame.
    EXPECT_NEAR(ticks, 1 / (Weapon().timeDamageBeam + TestWorld::kFrame), 1.5);
    EXPECT_FLOAT_EQ(exposed.Live(), 1000 - ticks * Weapon().beamDamage);
    EXPECT_GT(exposed.node().Position().x, 4.5f);
    EXPECT_EQ(sheltered.Live(), 100);
    EXPECT_TRUE(Near(hero->node().Position(), {}));
}

TEST_F(EnergyBeam, AFastSweepMissesNobodyBetweenTicks) {
    SpawnHero();
    const Character& rival = SpawnRival({3, kChestHeight + 3});
    Overcharge(kEast);
    world.Run(0.4f);
    ASSERT_EQ(rival.Live(), 100);
    // No regular tick can fall within the next 0.6 s, so only the sweep from right to up can hurt
    // the rival, who stands diagonally between the two.
    Weapon().timeDamageBeam = 100;
    Drag({0, 1});
    world.Run(0.6f);
    EXPECT_LT(rival.Live(), 100);
}

// The ball is switched off first so that the beam is the active weapon while the hero has no
// charge to feed it.
TEST_F(EnergyBeam, WithoutEnergyItPassesTheTurnAtOnce) {
    SpawnHero();
    hero->DeactiveAction("EnergyBall");
    hero->ActiveAction("EnergyBeam");
    Press();
    EXPECT_FALSE(Weapon().isBeamFollow);
    EXPECT_EQ(hero->GetActiveWeaponAction(), hero->weaponActionGroup0.get());
}

}  // namespace
}  // namespace vf

/*
 * Plays out fights between a hero and a rival to check equipment, health, knock-downs, growth,
 * super mode and shields. The duel fixture spawns the fighters and shoots by charging and
 * releasing, and the tests then run the world until a state changes. Ref handles double as a test
 * for destruction, since they compare equal to nullptr once their object is gone.
 */
#include "combat/actions/shield_action.h"
#include "combat/body/hair.h"
#include "combat/projectiles/blast_bullet.h"
#include "core/stats/idle_parameter_data.h"
#include "support/duel.h"

namespace vf {
namespace {

using CharacterTest = Duel;

TEST_F(CharacterTest, ANewWeaponReplacesTheOneInItsSlotAndIsPaired) {
    SpawnHero();
    const Ref<WeaponAction> old = hero->weaponActionGroup0;
    const auto& dash = world.Spawn<WeaponAction>("extends: templates/weapons/dash");
    hero->EquipWeaponAction(dash);
    // Equipping the same weapon through the second entry point must not add it twice: the hero
    // still has two actions. Each slot then names the weapon in the other as its pair.
    hero->EquipAction(dash);
    world.Step();

    EXPECT_EQ(old, nullptr);
    EXPECT_EQ(hero->mobActions.size(), 2U);
    EXPECT_EQ(hero->weaponActionGroup0->idPairWeaponAction, "EnergyBeam");
    EXPECT_EQ(hero->weaponActionGroup1->idPairWeaponAction, "Dash");
}

TEST_F(CharacterTest, ReportsHealthAsAFractionAndDiesInTheMiddleOfAHold) {
    SpawnHero("_maxLive: 200");
    // Starts outside the range 0 to 1, so a handler that is not called cannot pass for a report.
    // After 50 damage out of 200 the fraction is 150 / 200 = 0.75.
    float reported = -1;
    hero->OnLiveHandler.Add([&reported](float fraction) { reported = fraction; });
    hero->mobParameter->Damage(50, 0);
    EXPECT_FLOAT_EQ(reported, 0.75f);

    ChargeTo(40, kEast);
    hero->mobParameter->Damage(500, 0);
    world.Run(0.5f);
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(hero->face->Shown(), TypeFace::Dead);
    EXPECT_EQ(hero->GetActiveWeaponAction(), nullptr);
    EXPECT_TRUE(Balls().empty());
    // A hold can alter the time scale, so dying in the middle of one has to restore it along with
    // dropping the weapon and the ball.
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(CharacterTest, IsKnockedDownByABallAndGetsUpWhereItFell) {
    SpawnHero();
    Character& rival = SpawnRival({5, kChestHeight});
    int recoveries = 0;
    rival.onUnconsciousExit.Add([&recoveries] { ++recoveries; });
    Shoot(60, kEast);
    ASSERT_TRUE(world.RunUntil([&] { return rival.mobParameter->isUnconscious; }));
    EXPECT_EQ(rival.face->Shown(), TypeFace::Crying);

    ASSERT_TRUE(world.RunUntil([&] { return !rival.mobParameter->isUnconscious; }));
    world.Run(1.5f);
    EXPECT_EQ(recoveries, 1);
    EXPECT_GT(rival.node().Position().x, 6);
    // The head is higher above the root than chest height only when the rival is upright, so this
    // tells standing from lying.
    EXPECT_GT(rival.headT->Position().y - rival.node().Position().y, kChestHeight);
    EXPECT_EQ(rival.face->Shown(), TypeFace::Default);
}

TEST_F(CharacterTest, MuscleGrowsOnlyWithEachFullGroupOfPowerLevels) {
    world.Define("test/power",
                 "{type: ArrayIdleParameterData, id: p, maxLevel: 11, "
                 "values: [100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200]}");
    SpawnHero("powerPD: test/power, powerProgressCount: 5");
    // With groups of 5, level 3 completes none and gives 0, levels 5 and 7 complete one and give
    // 0.4, and level 10 completes two and gives 0.9. Power still rises with each level: level 7 is
    // 160 / 100 = 1.6, the same as 0.9 + 0.7.
    for (const auto& [level, muscle] : {std::pair{3, 0.0f}, {5, 0.4f}, {7, 0.4f}, {10, 0.9f}}) {
        hero->powerPD->Level(level);
        hero->UpdatePower(true);
        world.Run(3);
        EXPECT_NEAR(hero->Muscle(), muscle, 1e-4f) << "level " << level;
        EXPECT_DOUBLE_EQ(hero->Power(), 0.9 + level * 0.1);
    }
    // One per level, so the animation also runs for level 7, where the muscle does not change.
    EXPECT_EQ(world.Logged("End Update Power Animation"), 4);
}

TEST_F(CharacterTest, SuperModeSwapsTheHatForHairAtThePeakOfItsAnimation) {
    world.Define("test/hair", "{MeshRenderer: {}, Hair: {mr: .}}");
    SpawnHero("superModeStates: [{lvl: 0}, {lvl: 1, hair: test/hair, auraGo: templates/effects/aura_super_1}]");
    const size_t renderers = hero->mobParameter->meshRenderers.size();
    // The state change is passed as a callback that the animation calls partway through, so right
    // after this call there is no hair yet.
    hero->ActiveSuperMode([&] { hero->ActiveSuperModeState(1); });
    hero->SetImpact(0);
    EXPECT_EQ(hero->hair, nullptr);
    ASSERT_TRUE(world.RunUntil([&] { return !hero->isLockAnim; }));
    EXPECT_NE(hero->hair, nullptr);
    EXPECT_NE(hero->auraGo, nullptr);
    EXPECT_FALSE(hero->hatGo->IsActiveSelf());

    hero->ActiveSuperModeState(0);
    EXPECT_EQ(hero->auraGo, nullptr);
    EXPECT_TRUE(hero->hatGo->IsActiveSelf());
    // The hair brings a renderer of its own, which must leave the body's list again when the hair
    // is removed.
    EXPECT_EQ(hero->mobParameter->meshRenderers.size(), renderers);
}

TEST_F(CharacterTest, AShieldTakesTheHitsUntilItBreaks) {
    SpawnHero();
    Character& rival = SpawnRival({7, kChestHeight}, "defaultMobActions: [templates/weapons/shield]");
    const Ref<ShieldAction> shield = rival.node().GetInChildren<ShieldAction>();
    MobParameter& bubble = *shield->shieldMob;
    Shoot(50, kEast);
    ASSERT_TRUE(world.RunUntil([&] { return Balls().empty(); }));
    world.Step();
    EXPECT_EQ(rival.Live(), 100);
    EXPECT_LT(bubble.live(), bubble.maxLive);
    // The dissolve follows the share of health lost: with a quarter gone, the range is read at
    // 0.25.
    EXPECT_FLOAT_EQ(bubble.disolveFactor(), shield->disolveRange.GetValue(1 - bubble.live() / bubble.maxLive));

    bubble.Damage(bubble.live());
    world.Run(0.2f);
    // Breaking the bubble destroys the whole action and takes it off the rival, and the break is
    // shown in slow motion.
    EXPECT_EQ(shield, nullptr);
    EXPECT_EQ(rival.GetAction("Shield"), nullptr);
    EXPECT_LT(Time::Scale(), 0.2f);
}

}  // namespace
}  // namespace vf

/*
 * Puts a fighter among dummies in a small simulated world and checks his automatic attacks, both
 * punches and shots. Most tests tap or release the stick, step the world until something happens,
 * and then read the enemies' life and the fighter's energy. The numbers rest on a plain hit taking
 * 10 from a dummy that starts with 100.
 */
#include "combat/actions/auto_attack0_action.h"
#include "combat/actions/auto_attack1_action.h"
#include "combat/health/explosion.h"
#include "combat/projectiles/blast_bullet2.h"
#include "engine/canvas/label.h"
#include "support/sparring.h"
#include "ui/floating/float_text_3d.h"

namespace vf {
namespace {

class AutoAttacks : public Sparring {
protected:
    AutoAttack& Attack() const { return *hero->node().GetInChildren<AutoAttack>(); }

    /// The damage of the next hit on the enemy; 0 when none comes.
    float NextHitOn(const TrainingEnemy& enemy, float seconds = 2) const {
        const float before = enemy.Live();
        // Stops at the first drop, so later hits are not added in. On a timeout nothing has
        // dropped and the difference is 0.
        world.RunUntil([&] { return enemy.Live() < before; }, seconds);
        return before - enemy.Live();
    }

    bool ShowsCritical() const {
        const auto* text = world->SceneRoot().GetInChildren<FloatText3D>();
        return text && text->textTMP->text == "CRITICAL!";
    }
};

TEST_F(AutoAttacks, ALetGoStickPunchesTheNearestUntilAllAreDown) {
    SpawnHero();
    // Held by Ref because the two die below, and may be gone when they are looked at again.
    const Ref<TrainingEnemy> further = &SpawnDummy({1.7f, 0, 0});
    const Ref<TrainingEnemy> rightBehind = &SpawnDummy({0, 0, -1.1f});
    const TrainingEnemy& outOfReach = SpawnDummy({0, 0, 3});
    // Two punches of 10 each bring one down, so the pair costs the 4 energy checked at the end.
    further->Live(20);
    rightBehind->Live(20);
    Press();
    // While the stick is held, no punch comes.
    EXPECT_EQ(NextHitOn(*rightBehind), 0);

    Release();
    EXPECT_EQ(NextHitOn(*rightBehind), 10);
    // The nearest enemy stands behind him, so he must have turned right round to hit it.
    EXPECT_LT(Angle(hero->node().Forward(), -kForward), 10);
    EXPECT_EQ(further->Live(), 20);
    world.Run(3);
    EXPECT_FALSE(rightBehind && rightBehind->mobParameter->isLive());
    EXPECT_FALSE(further && further->mobParameter->isLive());
    EXPECT_EQ(outOfReach.Live(), 100);
    EXPECT_EQ(hero->Energy(), hero->MaxEnergy() - 4);
}

TEST_F(AutoAttacks, APunchIsPaidForWhenItMissesButNotWhenBrokenOff) {
    SpawnHero();
    TrainingEnemy& enemy = SpawnDummy({0, 0, 1.2f});
    for (int i = 0; i < 5; ++i) TapStick();
    // Makes sure that a punch is under way, so the press below has one to break off.
    ASSERT_TRUE(Attack().isPlayerAction);
    Press();
    world.Run(1);
    EXPECT_EQ(hero->Energy(), hero->MaxEnergy());

    Release();
    // Takes the enemy out of reach before the new punch can land; the energy is spent all the
    // same.
    enemy.SetPosition({0, 0, 4});
    EXPECT_EQ(NextHitOn(enemy), 0);
    EXPECT_EQ(hero->Energy(), hero->MaxEnergy() - 1);
}

TEST_F(AutoAttacks, TheLastEnergyRaisesTheWarningAndARefillResumes) {
    SpawnHero();
    const TrainingEnemy& enemy = SpawnDummy({0, 0, 1.2f});
    hero->Energy(1);
    TapStick();
    world.Run(3);
    // One energy buys one punch: three seconds later the enemy has lost 10 and no more.
    EXPECT_EQ(enemy.Live(), 90);
    EXPECT_TRUE(hero->energyPopUpGo->IsActive());
    EXPECT_TRUE(hero->isFrontMove);

    hero->UpdateEnergy(false);
    EXPECT_FALSE(hero->energyPopUpGo->IsActive());
    EXPECT_EQ(NextHitOn(enemy), 10);
}

TEST_F(AutoAttacks, ACriticalHitIsMultipliedAndCalledOut) {
    for (const std::string weapon : {"", kShoots}) {
        for (const bool isCritical : {false, true}) {
            SCOPED_TRACE(Concat(weapon, " critical ", isCritical));
            // A fresh world for each combination, so that a callout left from the last one can't
            // be mistaken for a new one.
            world.Restart();
            BuildFloor();
            // The multiplier is a percentage: 300 turns a hit of 10 into 30. The stat that could
            // supply it is left null, so the number given here counts.
            SpawnHero(Concat("criticalMultiplierPD: ~, _criticalMultiplier: 300, _criticalChance: ",
                             isCritical ? 100 : -1, ", ", weapon));
            const TrainingEnemy& enemy = SpawnDummy({0, 0, 1.8f});
            TapStick();
            EXPECT_NEAR(NextHitOn(enemy), isCritical ? 30 : 10, 0.4f);
            EXPECT_EQ(ShowsCritical(), isCritical);
        }
    }
}

TEST_F(AutoAttacks, AnExplosivePunchReachesBystanders) {
    SpawnHero();
    SpawnDummy({0, 0, 1.2f});
    // Stands about 2.8 from the punched enemy and 2.5 from the fighter, inside the explosion's
    // radius of 4 from either.
    const TrainingEnemy& bystander = SpawnDummy({-2.5f, 0, 0});
    auto& punch = dynamic_cast<AutoAttack1Action&>(Attack());
    punch.explosion = &world.Spawn<Explosion>("Explosion: {layerMask: [Enemy]}", &punch.node());
    punch.isExplosion = true;
    punch.explosionRadius = 4;
    punch.explosionKof = 0.1f;
    TapStick();
    EXPECT_GT(NextHitOn(bystander), 0);
}

TEST_F(AutoAttacks, ShotsAlternateHandsAndPassOverTheHidden) {
    SpawnHero(kShoots);
    const TrainingEnemy& hidden = SpawnDummy({3, 0, 0});
    const TrainingEnemy& open = SpawnDummy({0, 0, 3.5f});
    // A wall between the fighter and the hidden enemy. That enemy is the nearer, at 3 against 3.5,
    // so choosing by distance alone would pick it.
    world.Spawn("layer: Terrain\nposition: [2, 1, 0]\nBoxCollider: {size: [0.3, 4, 2]}");
    const auto& attack = dynamic_cast<AutoAttack0Action&>(Attack());
    std::vector<bool> rightLeads;
    // The energy event marks the moment of a shot, when the hand further forward must be the one
    // the ball leaves from.
    hero->OnEnergyHandler.Add(hero.get(), [&] {
        const bool isRightAhead = hero->handRT->Position().z > hero->handLT->Position().z;
        EXPECT_TRUE(Near(attack.SpawnBulletPosition(), (isRightAhead ? hero->handRT : hero->handLT)->Position()));
        rightLeads.push_back(isRightAhead);
    });
    TapStick();
    world.RunUntil([&] { return rightLeads.size() == 3; });
    // Gives the third ball time to land. Three hits of 10 leave about 70, and a fourth shot in
    // this time would spoil the list of hands.
    world.Run(0.4f);
    EXPECT_EQ(rightLeads, (std::vector{true, false, true}));
    EXPECT_NEAR(open.Live(), 70, 2);
    EXPECT_EQ(hidden.Live(), 100);
}

TEST_F(AutoAttacks, AShotCarriesWhatItCostsAndACriticalOneMore) {
    for (const bool isCritical : {false, true}) {
        SCOPED_TRACE(isCritical);
        world.Restart();
        BuildFloor();
        SpawnHero(Concat("criticalMultiplierPD: ~, _criticalMultiplier: 150, _criticalChance: ", isCritical ? 100 : -1,
                         ", ", kShoots));
        // The critical multiplier of 150 percent applies to the cost: 0.8 becomes 1.2.
        Attack().energy = 0.8f;
        SpawnDummy({0, 0, 3});
        TapStick();
        BlastBullet2* ball = nullptr;
        // Catches the ball in the first frame it is found, before it has flown far.
        ASSERT_TRUE(
            world.RunUntil([&] { return (ball = world->SceneRoot().GetInChildren<BlastBullet2>()) != nullptr; }));
        EXPECT_NEAR(ball->Energy(), isCritical ? 1.2f : 0.8f, 0.02f);
    }
}

TEST_F(AutoAttacks, AnEnemyShooterPaysForEachOfItsHalfFullBalls) {
    SpawnHero();
    const TrainingEnemy& bandit = SpawnEnemy("bandit", {0, 0, 4});
    BlastBullet2* ball = nullptr;
    ASSERT_TRUE(
        world.RunUntil([&] { return (ball = world->SceneRoot().GetInChildren<BlastBullet2>()) != nullptr; }, 10));
    // The ball carries half of what it can hold, whatever that is, while the shooter pays exactly
    // 1.
    EXPECT_NEAR(ball->Energy(), ball->maxEnergy / 2, 0.05f);
    EXPECT_EQ(bandit.Energy(), bandit.MaxEnergy() - 1);
}

TEST_F(AutoAttacks, TheFighterTurnsByBlendingItsForwardTowardTheTarget) {
    SpawnHero();
    SpawnDummy({1.4f, 0, 0});
    TapStick();
    int turns = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = hero->node().Forward();
        world.Step();
        const Vec3 after = hero->node().Forward();
        // Frames in which he hardly turns or has no target say nothing about the blend; the count
        // at the end proves that enough others were checked.
        if (Angle(before, after) < 0.01f || !Attack().currentTarget) continue;
        ++turns;
        Vec3 offset = Attack().currentTarget->MainBonePosition() - HeroPosition();
        // Height is dropped because he turns only on the level.
        offset.y = 0;
        const Vec3 wanted = Normalized(offset);
        const float share = Clamp01(Attack().speedRotate * Time::Delta() * hero->Speed());
        // The blend is a straight line between directions, not a steady angle. A quarter of the
        // way from straight ahead to the right is (0.25, 0, 0.75), about 18 degrees rather than
        // 22.5.
        EXPECT_LT(Angle(after, before + share * (wanted - before)), 0.5f) << frame;
    }
    EXPECT_GT(turns, 2);
}

TEST_F(AutoAttacks, ATargetThatDiesDuringTheTurnIsReplaced) {
    SpawnHero();
    TrainingEnemy& first = SpawnDummy({0, 0, -1.1f});
    const TrainingEnemy& second = SpawnDummy({1.6f, 0, 0});
    TapStick();
    ASSERT_EQ(Attack().currentTarget.get(), first.GetMobParameter());
    // He has a target but no punch has begun, so the death falls within the turn.
    ASSERT_FALSE(Attack().isPlayerAction);
    first.Live(0);
    EXPECT_EQ(NextHitOn(second, 1), 10);
}

TEST_F(AutoAttacks, TheyGoOnAfterACelebrationHasCutIn) {
    SpawnHero();
    const TrainingEnemy& enemy = SpawnDummy({0, 0, 1.2f});
    TapStick();
    // A few frames let the attack get going, so the celebration has something to interrupt.
    world.Step(3);
    int gifts = 0;
    hero->PlayParameterEffect([&] { ++gifts; });
    world.Run(1);
    EXPECT_EQ(gifts, 1);
    // No new tap is made: the attack has to resume by itself.
    EXPECT_EQ(NextHitOn(enemy), 10);
}

}  // namespace
}  // namespace vf

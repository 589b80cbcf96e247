/*
 * Pits training enemies against a hero and judges them mostly by what the hero suffers: health
 * lost, distance at the moment of the hit, being knocked down. The first fixture puts a hero in a
 * sparring world and lets tests spawn enemies by kind. The second opens a training yard and takes
 * its enemy from a spawner, so that the enemy has a home point to return to. Some tests also read
 * the behaviour's own flags, isMoveTo and isAttack, to catch a decision before it shows in the
 * world.
 */
#include "combat/health/aim_marker.h"
#include "combat/health/hit_rule.h"
#include "enemies/training/enemy_behavior0_action.h"
#include "enemies/training/enemy_spawner.h"
#include "game/training/levels/training_level.h"
#include "game/training/yard_test.h"
#include "support/sparring.h"

namespace vf {
namespace {

class TrainingEnemies : public Sparring {
protected:
    TrainingEnemies() { SpawnHero(); }

    float DistanceTo(const TrainingEnemy& enemy) const { return Distance(enemy.node().Position(), HeroPosition()); }
    // The baseline is the health at the time of the call, so calling this repeatedly demands a
    // fresh hit each time. It moves the world on, stopping at the first loss or after the given
    // seconds.
    bool HeroIsHurtWithin(float seconds) const {
        const float before = hero->Live();
        return world.RunUntil([&] { return hero->Live() < before; }, seconds);
    }
};

TEST_F(TrainingEnemies, EachKindWaitsThenClosesInAndKeepsAttacking) {
    // noticesAt is where the enemy is put to make it attack, fightsAt how far off it stands when
    // its first hit lands. The bandit strikes from 4.2 m; the other two must come within 2 m.
    struct Case {
        const char* kind;
        float noticesAt;
        float fightsAt;
        bool knocksDown;
    };
    for (const Case& each :
         {Case{"punk", 4.5f, 1.5f, false}, {"bandit", 5.5f, 4.2f, false}, {"oakjaw", 5.5f, 1.9f, true}}) {
        SCOPED_TRACE(each.kind);
        // Earlier rounds may have shifted the hero, and the distances below count from the origin.
        hero->SetPosition({});
        TrainingEnemy& enemy = SpawnEnemy(each.kind, {7, 0, 0});
        world.Run(1);
        EXPECT_NEAR(DistanceTo(enemy), 7, 0.05f);

        enemy.SetPosition({each.noticesAt, 0, 0});
        ASSERT_TRUE(HeroIsHurtWithin(4));
        EXPECT_NEAR(DistanceTo(enemy), each.fightsAt, 0.2f);
        EXPECT_EQ(hero->IsKnockedDown(), each.knocksDown);
        for (int hit = 0; hit < 3; ++hit) EXPECT_TRUE(HeroIsHurtWithin(4));
        enemy.Destroy();
        world.Run(2);
    }
}

TEST_F(TrainingEnemies, AChaseEndsWithoutAnAttackWhenThePlayerGetsAway) {
    TrainingEnemy& enemy = SpawnEnemy("punk", {3, 0, 0});
    const auto& mind = *enemy.node().GetInChildren<EnemyBehavior0Action>();
    ASSERT_TRUE(world.RunUntil([&] { return mind.isMoveTo; }, 1));
    // The enemy stands at +x, so dragging towards -x makes the hero run straight away from it.
    Press();
    Drag({-1, 0});
    EXPECT_TRUE(world.RunUntil([&] { return !mind.isMoveTo; }, 3));
    // Two more steps give an attack wrongly started at the end of the chase the chance to show.
    world.Step(2);
    EXPECT_FALSE(mind.isAttack);
    EXPECT_FALSE(enemy.IsMove());
    EXPECT_EQ(hero->Live(), hero->MaxLive());
}

TEST_F(TrainingEnemies, AKnockedDownEnemyGetsUpAndComesBack) {
    TrainingEnemy& enemy = SpawnEnemy("punk", {1.4f, 0, 0});
    ASSERT_TRUE(HeroIsHurtWithin(2));
    world.Run(0.5f);
    const float health = hero->Live();
    // The push points along +x, away from the hero. The distance check afterwards, over 2 m from a
    // start of 1.4, shows that the blow really threw the enemy and that the wait didn't end at
    // once.
    ApplyHeavyHit(*enemy.mobParameter->aimMarkers[0], 1, {12000, 0, 0});
    ASSERT_TRUE(world.RunUntil([&] { return !enemy.IsKnockedDown(); }, 2));
    EXPECT_EQ(hero->Live(), health);
    EXPECT_GT(DistanceTo(enemy), 2);
    EXPECT_TRUE(HeroIsHurtWithin(4));
}

TEST_F(TrainingEnemies, TheyFightBackWhileBeingHit) {
    TapStick();
    for (const char* kind : {"punk", "oakjaw"}) {
        SCOPED_TRACE(kind);
        hero->UpdateEnergy(false);
        // With 500 health the enemy outlasts the exchange. Ending below 470 means it lost over 30
        // while landing its own three hits.
        TrainingEnemy& enemy = SpawnEnemy(kind, HeroPosition() + Vec3(0, 0, 2.1f), "_maxLive: 500");
        for (int hit = 0; hit < 3; ++hit) EXPECT_TRUE(HeroIsHurtWithin(4));
        EXPECT_LT(enemy.Live(), 470);
        enemy.Destroy();
    }
}

TEST_F(TrainingEnemies, ABeatenEnemyIsOutOfPlayAndGoneTwoSecondsLater) {
    const Ref<TrainingEnemy> enemy = &SpawnEnemy("punk", {1.4f, 0, 0});
    enemy->mobParameter->Damage(1000);
    EXPECT_EQ(enemy->mobParameter->aimMarkers[0]->node().Layer(), LayerIndex("EnemyDO_2"));
    // No hit is expected, so this call also serves as the 1.9 second wait. The enemy must exist at
    // 1.9 and be gone at 2.1; the Ref turns false once it is destroyed.
    EXPECT_FALSE(HeroIsHurtWithin(1.9f));
    EXPECT_TRUE(enemy);
    world.Run(0.2f);
    EXPECT_FALSE(enemy);
}

class EnemyAtHome : public YardTest {
protected:
    /// One enemy at its spawn point, 5 m beyond the start.
    EnemyAtHome() {
        Open(
            "Pad: {extends: templates/training/spawner_3, position: [0, 0, 5], "
            "EnemySpawner: {countSpawnAllEnemies: 1}, "
            "'Parameter#alive': {id: alive}, 'Parameter#released': {id: released}, 'Parameter#last': {id: last}}");
        EnemySpawner& spawner = *Yard::Place("Pad").Get<EnemySpawner>();
        // The spawner joins the level's list before it is initialised. The enemy is read right
        // after Initialize with no frame between, so it must exist when that call returns.
        TrainingGameLogic::ins->gameLevel->enemySpawners.emplace_back(&spawner);
        spawner.Initialize(0);
        enemy = spawner.spawnPoints[0].enemy;
        home = spawner.spawnPoints[0].pointT->Position();
        game.Run(0.5f);
    }

    float FromHome() const { return Distance(enemy->node().Position(), home); }

    Ref<TrainingEnemy> enemy;
    Vec3 home;
};

TEST_F(EnemyAtHome, WalksBackToItsPointWhenNobodyIsNear) {
    enemy->SetPosition(home + Vec3(3, 0, 0));
    game.Run(4);
    EXPECT_LT(FromHome(), 0.6f);
    EXPECT_FALSE(enemy->IsMove());
}

TEST_F(EnemyAtHome, GivesUpTheWalkHomeForAPlayerWhoComesNear) {
    const auto& mind = *enemy->node().GetInChildren<EnemyBehavior0Action>();
    enemy->SetPosition(home + Vec3(3, 0, 0));
    ASSERT_TRUE(game.RunUntil([&] { return mind.isMoveTo; }, 1));
    // The player stands on the far side of the enemy from home, about 6 m out. Walking home and
    // chasing are then opposite directions, and a distance from home above 3.5 proves the chase.
    const Vec3 player = enemy->node().Position() + Vec3(3, 0, 0);
    Yard::Player().SetPosition(player);

    game.Run(1.5f);
    EXPECT_LT(Distance(mind.MoveToPosition(), Yard::Player().node().Position()), 0.5f);
    EXPECT_GT(FromHome(), 3.5f);
}

}  // namespace
}  // namespace vf

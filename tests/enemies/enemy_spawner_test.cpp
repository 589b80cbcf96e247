/*
 * Checks the training spawner, which keeps a set of points filled with enemies until a quota for
 * the level is used up. It works from three saved numbers: how many enemies were ever released,
 * how many of those are alive, and when the last one came. Tests place a spawner, write those
 * numbers, and only then call Initialize, which restores the living and makes up for time away;
 * after that, timed spawns follow as the world runs. The dead are not stored but follow as
 * released minus alive.
 */
#include "enemies/training/enemy_spawner.h"

#include <set>

#include "core/parameters/parameter.h"
#include "core/save/save_system.h"
#include "core/text/convert_format.h"
#include "game/training/levels/training_level.h"
#include "game/training/levels/training_level_manager.h"
#include "support/sparring.h"
#include "ui/progress/circle_progress.h"

namespace vf {
namespace {

class Spawners : public Sparring {
protected:
    /// Has five points, unless the fields say otherwise.
    EnemySpawner& Place(const std::string& fields) {
        // Each Parameter gets an id of its own, so the three counts do not overwrite one another
        // in the save. Fields given by the test are applied on top and may replace the list of
        // points.
        world.Define("five_points", R"(
extends: templates/training/spawner_3
EnemySpawner: {targetPositionsT: [/Left, /Right, /Front, /Back, /Far]}
Parameter#alive: {id: alive}
Parameter#released: {id: released}
Parameter#last: {id: last}
children: {Back: {position: [0, 0, 2]}, Far: {position: [0, 0, 4]}}
)");
        return world.Spawn<EnemySpawner>(Concat("extends: five_points\nEnemySpawner: {", fields, "}"));
    }

    int Standing() const {
        // Counts bodies in the scene, not the spawner's own number, so the two can be checked
        // against each other. Dead enemies that still lie there are left out.
        const auto enemies = world->SceneRoot().GetAllInChildren<TrainingEnemy>();
        return static_cast<int>(
            std::ranges::count_if(enemies, [](auto* each) { return each->mobParameter->isLive(); }));
    }

    static int DeadOf(const EnemySpawner& spawner) {
        return spawner.CurrentAllCountSpawnEnemies() - spawner.CurrentCountSpawnedEnemies();
    }
};

TEST_F(Spawners, TimeAwayFillsThePointsWithinTheQuota) {
    struct Case {
        int released;
        int alive;
        double secondsAway;  ///< Below 0 for no spawn on record.
        bool isNextDay;
        int standing;
    };
    // With 5 points, a quota of 10 and one spawn per 30 s, 95 s away adds 3 to the 2 alive, 65 s
    // adds 2 and 29 s none. A new day or no recorded spawn fills the points at once. With 8
    // released only 2 more may come, and with 10 released none, however long the absence.
    const Case cases[] = {{10, 3, 500, false, 3}, {4, 2, 95, false, 5}, {4, 2, 65, false, 4}, {4, 2, 29, false, 2},
                          {4, 2, 5, true, 5},     {0, 0, -1, false, 5}, {8, 0, 500, false, 2}};
    for (const Case& each : cases) {
        SCOPED_TRACE(Concat(each.released, " released, ", each.alive, " alive, ", each.secondsAway, " s away"));
        // Each row needs a fresh world, and the floor has to be built again before the spawner is
        // placed on it.
        world.Restart();
        BuildFloor();
        SaveData& save = SaveSystem::ins->save;
        // The flag counts as 0 or 1, so the previous visit falls on the same day or the day
        // before.
        save.prevTimeGame.day = save.currentTimeGame.day - each.isNextDay;
        // The speed of 300 must not shorten time away: at 10 s per spawn, the row with 29 s would
        // gain 2 enemies.
        EnemySpawner& spawner = Place("countSpawnAllEnemies: 10, timeSpawn: 30, speedSpawn: 300");
        spawner.CurrentAllCountSpawnEnemies(each.released);
        spawner.CurrentCountSpawnedEnemies(each.alive);
        const double now = ConvertFormat::DateTimeToTime(Time::Calendar());
        spawner.TimeLastSpawn(each.secondsAway < 0 ? 0 : now - each.secondsAway);

        spawner.Initialize(0);
        EXPECT_EQ(Standing(), each.standing);
        EXPECT_EQ(spawner.CurrentCountSpawnedEnemies(), each.standing);
        // Enemies added on return raise both counts alike, so the number of dead must stay the
        // same.
        EXPECT_EQ(DeadOf(spawner), each.released - each.alive);
    }
}

TEST_F(Spawners, ImpossibleSavedCountsAreBroughtWithinThePointsAndTheQuota) {
    struct Case {
        int released, alive;
        int standing, dead;
    };
    constexpr int kHuge = 2'000'000'000;
    // Released is held to the quota of 10 and alive to the 5 points. Row two thus becomes 10 and
    // 5, leaving 5 dead. In the last row the raw difference would be 4,000,000,000, too large for
    // a 32-bit int, so the counts must be limited before they are subtracted.
    for (const Case& each : {Case{14, 0, 0, 10}, {kHuge, kHuge, 5, 5}, {-kHuge, kHuge, 5, 0}, {kHuge, -kHuge, 0, 10}}) {
        SCOPED_TRACE(Concat(each.released, " released, ", each.alive, " alive"));
        world.Restart();
        BuildFloor();
        EnemySpawner& spawner = Place("countSpawnAllEnemies: 10");
        spawner.CurrentAllCountSpawnEnemies(each.released);
        spawner.CurrentCountSpawnedEnemies(each.alive);
        spawner.Initialize(0);
        EXPECT_EQ(Standing(), each.standing);
        EXPECT_EQ(DeadOf(spawner), each.dead);
    }
}

TEST_F(Spawners, AFreePointIsRefilledAfterTheIntervalUntilTheQuotaIsUsedUp) {
    // One point and a quota of 2. At 200 percent speed the interval of 6 s becomes 3 s.
    EnemySpawner& spawner = Place("targetPositionsT: [/Left], countSpawnAllEnemies: 2, timeSpawn: 6, speedSpawn: 200");
    spawner.Initialize(7);
    // Read anew each time, since the point holds a different enemy after a refill.
    const auto occupant = [&] { return spawner.spawnPoints[0].enemy.get(); };
    ASSERT_TRUE(occupant());
    // A copy, because it is still needed after this enemy has given up its point. The name starts
    // with the number passed to Initialize.
    const std::string name = occupant()->node().Name();
    EXPECT_EQ(name, "7_punk_0");
    EXPECT_TRUE(Near(occupant()->node().Position(), spawner.GetTransformSpawnPoint(name)->Position()));
    world.Run(4);
    EXPECT_EQ(Standing(), 1);
    // Longer than the interval, but with the only point taken no countdown runs.
    EXPECT_FALSE(spawner.circleProgress->IsActive());

    occupant()->mobParameter->Damage(1000);
    spawner.ResetSpawnPoint(0);
    EXPECT_EQ(DeadOf(spawner), 1);
    EXPECT_FALSE(spawner.GetSpawnPoint(name));
    world.Run(1.5f);
    EXPECT_TRUE(spawner.circleProgress->IsActive());
    // 1.5 s of the 3 s interval.
    EXPECT_NEAR(spawner.circleProgress->Value(), 0.5f, 0.02f);
    world.Run(1.6f);
    ASSERT_TRUE(occupant());
    // A timed spawn enters at spawnPositionT, unlike the first enemy, which stood at its own point
    // from the start.
    EXPECT_TRUE(Near(occupant()->node().Position(), spawner.spawnPositionT->Position(), 0.3f));

    occupant()->mobParameter->Damage(1000);
    // No ResetSpawnPoint this time: the spawner has to notice the death by itself. The quota of 2
    // is used up, so no third enemy comes and the countdown stays hidden.
    world.Run(4);
    EXPECT_EQ(Standing(), 0);
    EXPECT_EQ(DeadOf(spawner), 2);
    EXPECT_FALSE(spawner.circleProgress->IsActive());
}

TEST_F(Spawners, StatsPaceTheTimedSpawnsButTimeAwayIsCountedInThePlainInterval) {
    world.Define("stats/spawn_time", "{type: ArrayIdleParameterData, id: spawn_time, maxLevel: 1, values: [4]}");
    world.Define("stats/spawn_speed", "{type: ArrayIdleParameterData, id: spawn_speed, maxLevel: 1, values: [200]}");
    EnemySpawner& spawner = Place(
        "countSpawnAllEnemies: 10, timeSpawn: 30, speedSpawn: 50, "
        "timeSpawnPD: stats/spawn_time, speedSpawnPD: stats/spawn_speed");
    // The stats replace the plain fields: 4 s at 200 percent gives 2 s, where the fields alone
    // would give 30 s at 50 percent.
    EXPECT_FLOAT_EQ(spawner.TimeSpeed(), 2);

    SaveData& save = SaveSystem::ins->save;
    // The same day, as a new one would fill every point and hide the count made from the time
    // away.
    save.prevTimeGame.day = save.currentTimeGame.day;
    spawner.CurrentAllCountSpawnEnemies(4);
    spawner.CurrentCountSpawnedEnemies(1);
    spawner.TimeLastSpawn(ConvertFormat::DateTimeToTime(Time::Calendar()) - 65);
    spawner.Initialize(0);
    EXPECT_EQ(Standing(), 3) << "the one who was out, and two for 65 s at one every 30 s";

    world.Run(1.8f);
    // 1.8 s is just short of the 2 s interval, and the next 0.4 s passes it.
    EXPECT_EQ(Standing(), 3);
    world.Run(0.4f);
    EXPECT_EQ(Standing(), 4);
}

TEST_F(Spawners, AnEnemyLeftByNameGivesUpItsPoint) {
    EnemySpawner& spawner = Place("targetPositionsT: [/Left, /Right], countSpawnAllEnemies: 4, timeSpawn: 100");
    spawner.Initialize(0);
    ASSERT_EQ(Standing(), 2);
    const std::string name = spawner.spawnPoints[1].enemy->node().Name();

    spawner.ResetSpawnPoint(name);
    EXPECT_TRUE(spawner.spawnPoints[1].isAvailable());
    EXPECT_FALSE(spawner.spawnPoints[0].isAvailable());
    EXPECT_FALSE(spawner.GetTransformSpawnPoint(name));
    EXPECT_EQ(spawner.CurrentCountSpawnedEnemies(), 1);
    spawner.ResetSpawnPoint(name);
    EXPECT_EQ(spawner.CurrentCountSpawnedEnemies(), 1) << "a name that is no longer known changes nothing";
    // The second call is logged too, although it finds nothing to free.
    EXPECT_EQ(world.Logged("ENEMY SPAWN RESET " + name), 2);
}

TEST_F(Spawners, ThoseOfAShippedLevelKeepTheirCountsApart) {
    auto& course = world.Spawn<TrainingLevelManager>("extends: templates/training/course");
    ASSERT_GT(course.GetCountLevels(), 0);
    for (int level = 1; level <= course.GetCountLevels(); ++level) {
        // Started afresh for each level, so ids have to differ within a level but may recur in
        // another.
        std::set<std::string> taken{""};
        for (const EnemySpawner* spawner : course.GetLevel(level)->enemySpawners) {
            for (const Parameter* counter :
                 {spawner->countSpawnedEnemiesP, spawner->currentAllCountSpawnEnemiesP, spawner->lastSpawnTimeP}) {
                EXPECT_TRUE(taken.insert(counter->id).second) << "level " << level << ": " << counter->id;
            }
        }
    }
}

}  // namespace
}  // namespace vf

#pragma once

#include <map>

#include "engine/scene/component.h"

namespace vf {

class AudioClip;
class AudioSource;
class CircleProgress;
class IdleParameterData;
class Parameter;
class ParticleSystem;
class TrainingEnemy;

/// Releases a training level's enemies one by one until its quota is used up. Each belongs to a spawn point, where it
/// waits for the player, and no more are out at once than there are points. The counters are in the save file, so a
/// level goes on where it was left, with the enemies that would have come meanwhile.
class EnemySpawner : public Component {
    VF_TYPE(EnemySpawner, Component)
public:
    struct SpawnPoint {
        int id = 0;
        Ref<Node> pointT;
        Ref<TrainingEnemy> enemy;

        bool isAvailable() const { return !enemy; }
        void Reset() { enemy = nullptr; }
    };

    int id = 0;                                      ///< Its index in the level.
    int countSpawnAllEnemies = 0;                    ///< The quota for the whole level.
    std::vector<Ref<TrainingEnemy>> trainingEnemys;  ///< Templates; each spawn draws one.
    Ref<Node> spawnPositionT;                        ///< Where a timed spawn appears.
    std::vector<Ref<Node>> targetPositionsT;         ///< The spawn points.

    float timeSpawn = 10;                ///< Seconds between spawns. Time away is always counted in these, stat or not.
    float speedSpawn = 100;              ///< Percent.
    Ref<IdleParameterData> timeSpawnPD;  ///< Optional, in place of the plain value.
    Ref<IdleParameterData> speedSpawnPD;

    // Each spawner of a level needs ids of its own.
    Ref<Parameter> countSpawnedEnemiesP;          ///< Alive now.
    Ref<Parameter> currentAllCountSpawnEnemiesP;  ///< Released so far.
    Ref<Parameter> lastSpawnTimeP;                ///< As ConvertFormat::DateTimeToTime gives it; 0 before the first.

    Ref<CircleProgress> circleProgress;
    Ref<ParticleSystem> spawnEffectPs;
    Ref<AudioSource> audioAs;
    Ref<AudioClip> spawnAc;

    std::vector<SpawnPoint> spawnPoints;

    /// Brings back the enemies that were alive, adds those of the time away, and starts the timed spawns.
    void Initialize(int index);
    void ActiveSpawn();
    void DeactiveSpawn() { spawning_.Stop(); }
    bool isSpawn() const { return spawning_.IsRunning(); }
    /// Forgets the level's progress.
    void ResetCountSpawns();

    int CurrentCountSpawnedEnemies() const;
    void CurrentCountSpawnedEnemies(int count);
    int CurrentAllCountSpawnEnemies() const;
    void CurrentAllCountSpawnEnemies(int count);
    double TimeLastSpawn() const;
    void TimeLastSpawn(double time);

    float SpeedSpawn() const;
    float TimeSpawn() const;
    /// Seconds between two timed spawns.
    float TimeSpeed() const { return TimeSpawn() / SpeedSpawn(); }
    int CountSpawnEnemies() const { return static_cast<int>(spawnPoints.size()); }
    const TrainingEnemy& GetRandomEnemy() const;

    void Spawn(SpawnPoint& point, const TrainingEnemy& original, int pointId);
    void Spawn(const Node& place, SpawnPoint& point, const TrainingEnemy& original, int pointId);

    // Points are found by their id or by the name of their living enemy; none when there is no such point.
    SpawnPoint* GetAvailableSpawnPoint();
    SpawnPoint* GetSpawnPoint(int pointId);
    SpawnPoint* GetSpawnPoint(const std::string& name);
    Node* GetTransformSpawnPoint(int pointId);
    Node* GetTransformSpawnPoint(const std::string& name);
    void ResetSpawnPoint(int pointId);
    void ResetSpawnPoint(const std::string& name);
    void ReversePoint();

private:
    void Validate(const Value& source) const override;
    /// How many enemies stand ready when the level is built.
    int CountWaiting(int alive, int released) const;
    Routine Spawner();
    void GatherTime();
    void Free(SpawnPoint* point);

    std::map<std::string, int> enemySpawnPointPairs;  ///< From an enemy's name to its point's id.
    float currentTimeSpawn = 0;
    RoutineHandle spawning_;
};

}  // namespace vf

/*
 * Fills a level's spawn points with enemies, first from the saved counters and then on a timer.
 * Initialize has to run first: it builds the points, works out how many enemies stand ready,
 * spawns them and starts the Spawner routine. That routine gathers time while a point is free and
 * quota is left, and both ways of spawning end in the same Spawn, which updates the counters. An
 * enemy's death comes back through its dead handler to Free, which opens the point for the next
 * one.
 */
#include "enemies/training/enemy_spawner.h"

#include "combat/spawning.h"
#include "core/parameters/parameter.h"
#include "core/save/save_system.h"
#include "core/sound/sound.h"
#include "core/stats/idle_parameter_data.h"
#include "core/text/convert_format.h"
#include "enemies/training/training_enemy.h"
#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"
#include "game/training/levels/training_level.h"
#include "game/training/training_game_logic.h"
#include "ui/progress/circle_progress.h"

namespace vf {
namespace {

/// A stored time up to this stands for "never".
constexpr double kNoSpawnRecorded = 10;

double Now() { return ConvertFormat::DateTimeToTime(Time::Calendar()); }

bool IsNewDay() {
    const SaveData& save = SaveSystem::ins->save;
    return save.prevTimeGame.day < save.currentTimeGame.day;
}

float SavedValueOr(IdleParameterData* stat, float plain) {
    if (!stat) return plain;
    stat->GetSave();
    return static_cast<float>(stat->Value());
}

TrainingLevel* CurrentLevel() { return TrainingGameLogic::ins ? TrainingGameLogic::ins->gameLevel.get() : nullptr; }

Node* NodeOf(const EnemySpawner::SpawnPoint* point) { return point ? point->pointT.get() : nullptr; }

}  // namespace

VF_DESCRIBE(EnemySpawner) {
    VF_FIELDS(countSpawnAllEnemies, trainingEnemys, spawnPositionT, targetPositionsT);
    VF_FIELDS(timeSpawn, speedSpawn, timeSpawnPD, speedSpawnPD);
    VF_FIELDS(countSpawnedEnemiesP, currentAllCountSpawnEnemiesP, lastSpawnTimeP);
    VF_FIELDS(circleProgress, spawnEffectPs, audioAs, spawnAc);
    VF_OPERATIONS(Initialize, ActiveSpawn, DeactiveSpawn, ResetCountSpawns, ReversePoint);
    type.Operation<int>("ResetSpawnPoint", &Self::ResetSpawnPoint);
    type.Operation<const std::string&>("ResetSpawnPoint", &Self::ResetSpawnPoint);
}

// The other methods rely on these checks: GetRandomEnemy draws from the list without testing for
// an empty one, the clamps in Initialize need a quota of at least 0, and both time and speed are
// used as divisors.
void EnemySpawner::Validate(const Value& source) const {
    if (trainingEnemys.empty()) source.Fail("trainingEnemys needs at least one enemy");
    if (countSpawnAllEnemies < 0) source.Fail("countSpawnAllEnemies cannot be negative");
    if (timeSpawn <= 0 || speedSpawn <= 0) source.Fail("timeSpawn and speedSpawn must be above 0");
}

void EnemySpawner::Initialize(int index) {
    id = index;
    circleProgress->Value(0);
    enemySpawnPointPairs.clear();
    spawnPoints.clear();
    // The id is the number of points before this one is added, so ids run from 0 in list order.
    for (Node* place : targetPositionsT) spawnPoints.push_back({CountSpawnEnemies(), place});

    // The save file may come from a level with other points or another quota.
    const int alive = std::clamp(CurrentCountSpawnedEnemies(), 0, std::min(CountSpawnEnemies(), countSpawnAllEnemies));
    // With 3 points and a quota of 10, a saved 5 alive becomes 3, and a saved 2 released is raised
    // to 3, because the living count as released.
    const int released = std::clamp(CurrentAllCountSpawnEnemies(), alive, countSpawnAllEnemies);
    // This has to be worked out before the spawns below, which overwrite the time of the last
    // spawn.
    const int waiting = CountWaiting(alive, released);
    Log("ENEMY SPAWN count ", waiting);
    // Those who come back are counted anew as they are spawned, which leaves the number of the dead as it was.
    CurrentAllCountSpawnEnemies(released - alive);
    CurrentCountSpawnedEnemies(0);
    // With 7 released and 2 alive the total restarts at 5, the dead. Three spawns then bring it to
    // 8, one of them new.
    for (int i = 0; i < waiting; ++i) {
        if (SpawnPoint* point = GetAvailableSpawnPoint()) Spawn(*point, GetRandomEnemy(), point->id);
    }
    ActiveSpawn();
}

// The ceiling is what the points and the remaining quota allow; without a recorded spawn, or on a
// new day, it is reached at once. With 1 alive, 7 of 10 released and 4 points the ceiling is 3.
// After 15 seconds away at timeSpawn 10 one more has come, so 2 stand ready.
int EnemySpawner::CountWaiting(int alive, int released) const {
    const int toCome = countSpawnAllEnemies - released;
    const int ceiling = toCome > CountSpawnEnemies() ? CountSpawnEnemies() : std::max(alive, toCome);
    if (TimeLastSpawn() <= kNoSpawnRecorded || IsNewDay()) return ceiling;
    const double missed = std::trunc(std::abs(TimeLastSpawn() - Now()) / timeSpawn);
    // The minimum is taken as a double, so a very long absence is cut to the ceiling before the
    // cast to int could overflow.
    return static_cast<int>(std::min<double>(alive + missed, ceiling));
}

void EnemySpawner::ActiveSpawn() {
    if (!isSpawn()) spawning_ = StartRoutine(Spawner());
}

// It keeps running when the points or the quota are used up, because a death can free a point
// later. DeactiveSpawn is what stops it.
Routine EnemySpawner::Spawner() {
    while (true) {
        if (GetAvailableSpawnPoint() && CurrentAllCountSpawnEnemies() < countSpawnAllEnemies) {
            GatherTime();
        } else {
            circleProgress->IsActive(false);
        }
        co_await NextFrame{};
    }
}

void EnemySpawner::GatherTime() {
    const bool isDue = currentTimeSpawn > TimeSpeed();
    circleProgress->IsActive(!isDue);
    if (!isDue) {
        currentTimeSpawn += Time::Delta();
        circleProgress->Value(currentTimeSpawn / TimeSpeed());
        return;
    }
    currentTimeSpawn = 0;
    if (spawnEffectPs) spawnEffectPs->Play();
    if (spawnAc) Sound::Play(audioAs, spawnAc);
    // Spawner has found a free point in this same frame, so the pointer is not null. The enemy
    // appears at spawnPositionT but belongs to this point.
    SpawnPoint& point = *GetAvailableSpawnPoint();
    Spawn(*spawnPositionT, point, GetRandomEnemy(), point.id);
}

void EnemySpawner::Spawn(SpawnPoint& point, const TrainingEnemy& original, int pointId) {
    Spawn(*point.pointT, point, original, pointId);
}

void EnemySpawner::Spawn(const Node& place, SpawnPoint& point, const TrainingEnemy& original, int pointId) {
    TrainingEnemy& enemy = *Instantiate(&original, SpawnParent());
    // The point's id keeps the names of living enemies apart, as a point holds one at a time. The
    // name must be set before the map entry below, which is keyed by it.
    enemy.Create(place.Position(), place.Forward(), Concat(id, "_", enemy.node().Name(), "_", pointId));
    point.enemy = &enemy;
    enemySpawnPointPairs[enemy.node().Name()] = point.id;
    // pointId has to equal point.id, as it does in the calls here, or a death would free another
    // enemy's point.
    enemy.GetOnDeadHandler().Add(this, [this, pointId] { ResetSpawnPoint(pointId); });
    if (TrainingLevel* level = CurrentLevel()) enemy.GetOnDeadHandler().Add(level, &TrainingLevel::EnemyDead);

    CurrentCountSpawnedEnemies(CurrentCountSpawnedEnemies() + 1);
    CurrentAllCountSpawnEnemies(CurrentAllCountSpawnEnemies() + 1);
    TimeLastSpawn(Now());
    Log("ENEMY SPAWN - ", pointId);
}

void EnemySpawner::ResetSpawnPoint(int pointId) {
    Log("ENEMY SPAWN RESET ", pointId);
    Free(GetSpawnPoint(pointId));
}

void EnemySpawner::ResetSpawnPoint(const std::string& name) {
    Log("ENEMY SPAWN RESET ", name);
    Free(GetSpawnPoint(name));
}

// A point that is already free is left alone, so a repeated reset does not lower the living count
// twice. The name is read before Reset drops the enemy. The released total stays, so a death gives
// no quota back.
void EnemySpawner::Free(SpawnPoint* point) {
    if (!point || point->isAvailable()) return;
    enemySpawnPointPairs.erase(point->enemy->node().Name());
    point->Reset();
    CurrentCountSpawnedEnemies(CurrentCountSpawnedEnemies() - 1);
}

// A time of 0 counts as no spawn recorded, so the next Initialize fills the points as far as the
// quota allows. Enemies already out are not touched.
void EnemySpawner::ResetCountSpawns() {
    CurrentCountSpawnedEnemies(0);
    CurrentAllCountSpawnEnemies(0);
    TimeLastSpawn(0);
}

// Takes effect at the next Initialize, which copies this list into spawnPoints.
void EnemySpawner::ReversePoint() { std::ranges::reverse(targetPositionsT); }

EnemySpawner::SpawnPoint* EnemySpawner::GetAvailableSpawnPoint() {
    const auto found = std::ranges::find_if(spawnPoints, &SpawnPoint::isAvailable);
    return found == spawnPoints.end() ? nullptr : &*found;
}

EnemySpawner::SpawnPoint* EnemySpawner::GetSpawnPoint(int pointId) {
    const auto found = std::ranges::find(spawnPoints, pointId, &SpawnPoint::id);
    return found == spawnPoints.end() ? nullptr : &*found;
}

// Looked up with find, because indexing the map would add an unknown name with point id 0.
EnemySpawner::SpawnPoint* EnemySpawner::GetSpawnPoint(const std::string& name) {
    const auto found = enemySpawnPointPairs.find(name);
    return found == enemySpawnPointPairs.end() ? nullptr : GetSpawnPoint(found->second);
}

Node* EnemySpawner::GetTransformSpawnPoint(int pointId) { return NodeOf(GetSpawnPoint(pointId)); }

Node* EnemySpawner::GetTransformSpawnPoint(const std::string& name) { return NodeOf(GetSpawnPoint(name)); }

const TrainingEnemy& EnemySpawner::GetRandomEnemy() const {
    return *trainingEnemys[Rng().Range(0, static_cast<int>(trainingEnemys.size()))];
}

// Turns percent into a factor: 200 gives 2, which cuts a timeSpawn of 10 to 5 seconds between
// spawns.
float EnemySpawner::SpeedSpawn() const { return SavedValueOr(speedSpawnPD, speedSpawn) / 100; }

float EnemySpawner::TimeSpawn() const { return SavedValueOr(timeSpawnPD, timeSpawn); }

int EnemySpawner::CurrentCountSpawnedEnemies() const {
    return ConvertFormat::Truncate(countSpawnedEnemiesP->GetSave());
}

void EnemySpawner::CurrentCountSpawnedEnemies(int count) { countSpawnedEnemiesP->SetSave(count); }

int EnemySpawner::CurrentAllCountSpawnEnemies() const {
    return ConvertFormat::Truncate(currentAllCountSpawnEnemiesP->GetSave());
}

void EnemySpawner::CurrentAllCountSpawnEnemies(int count) { currentAllCountSpawnEnemiesP->SetSave(count); }

double EnemySpawner::TimeLastSpawn() const { return lastSpawnTimeP->GetSave(); }

void EnemySpawner::TimeLastSpawn(double time) { lastSpawnTimeP->SetSave(time); }

}  // namespace vf

/*
 * Sets up a level's spawners and pickups and works out from the spawners' counters whether the
 * enemies are beaten. Initialize and EnemyDead both go through CheckDoneAllEnemyDead, which
 * refreshes the mission display and, when the count is full, shows the finish area and raises
 * OnAllEnemyDeadHandler.
 */
#include "game/training/levels/training_level.h"

#include "combat/fighters/training_player.h"
#include "enemies/training/enemy_spawner.h"
#include "engine/data/describe.h"
#include "game/missions/training_level_mission_old.h"
#include "game/training/areas/choise_of_desire.h"
#include "game/training/areas/interactive_area.h"
#include "game/training/pickups/add_item_unit.h"
#include "game/training/training_game_logic.h"
#include "game/training/training_ui_manager.h"

namespace vf {

VF_DESCRIBE(TrainingLevel) {
    VF_FIELDS(isBoss, characterUpgradeIA, characterRecoveryIA, finishIA, choiceOfDesireBIAI, enemySpawners,
              addItemUnits, OnInitializeHandler, OnAllEnemyDeadHandler);
    VF_OPERATIONS(CheckDoneAllEnemyDead, EnemyDead, ResetData);
    // The empty signature picks the overload without arguments.
    type.Operation<void>("Initialize", &Self::Initialize);
}

void TrainingLevel::Initialize(bool tutorial, bool boss) {
    for (int index = 0; index < std::ssize(enemySpawners); ++index) enemySpawners[index]->Initialize(index);
    for (const Ref<AddItemUnit>& pickup : addItemUnits) pickup->Initialize();
    // A level entered again with a full count opens its finish area here.
    CheckDoneAllEnemyDead();
    isTutorial = tutorial;
    isBoss = boss;
    OnInitializeHandler.Invoke();
}

int TrainingLevel::CountAllEnemies() const {
    int count = 0;
    for (const Ref<EnemySpawner>& spawner : enemySpawners) count += spawner->countSpawnAllEnemies;
    return count;
}

int TrainingLevel::CountDeadEnemy() const {
    int count = 0;
    for (const Ref<EnemySpawner>& spawner : enemySpawners) {
        // The gap between the two counters, whichever is larger: 8 and 3 add 5.
        count += std::abs(spawner->CurrentAllCountSpawnEnemies() - spawner->CurrentCountSpawnedEnemies());
    }
    return count;
}

void TrainingLevel::CheckDoneAllEnemyDead() {
    const TrainingUIManager& ui = *TrainingUIManager::ins;
    ui.levelMission->Initialize(CountDeadEnemy(), CountAllEnemies(), ui.enemyIcon);
    // Without spawners both counts are 0, which passes as all dead. Each later call with a full
    // count raises the handler again.
    if (!IsDeadAllEnemy()) return;
    if (finishIA) finishIA->node().SetActive(true);
    OnAllEnemyDeadHandler.Invoke();
}

void TrainingLevel::ResetData() {
    for (const Ref<EnemySpawner>& spawner : enemySpawners) spawner->ResetCountSpawns();
}

void TrainingLevel::SetGravityObjects() {
    const TrainingPlayer* player = TrainingGameLogic::ins->gamePlayer;
    // Without a player the list still has one entry, a null.
    SetGravityOf({player ? player->mobParameter.get() : nullptr});
}

}  // namespace vf

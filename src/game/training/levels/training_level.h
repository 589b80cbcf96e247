#pragma once

#include "game/levels/arena.h"

namespace vf {

class AddItemUnit;
class ChoiseOfDesire;
class EnemySpawner;
class InteractiveArea;

/// One arena of training. Its finish area opens once every enemy that its spawners are to release has been beaten.
/// The count is the spawners' saved one, so a level that is left and entered again stands where it stood.
class TrainingLevel : public Arena {
    VF_TYPE(TrainingLevel, Arena)
public:
    bool isBoss = false;
    Ref<InteractiveArea> characterUpgradeIA;
    Ref<InteractiveArea> characterRecoveryIA;
    Ref<InteractiveArea> finishIA;           ///< Starts hidden.
    Ref<ChoiseOfDesire> choiceOfDesireBIAI;  ///< The shrine. Optional.
    std::vector<Ref<EnemySpawner>> enemySpawners;
    std::vector<Ref<AddItemUnit>> addItemUnits;  ///< Booster pickups.
    Event<> OnInitializeHandler;
    Event<> OnAllEnemyDeadHandler;

    /// Keeps the template's own flags.
    void Initialize() { Initialize(isTutorial, isBoss); }
    void Initialize(bool tutorial, bool boss);

    int CountAllEnemies() const;
    int CountDeadEnemy() const;
    bool IsDeadAllEnemy() const { return CountDeadEnemy() >= CountAllEnemies(); }
    /// Shows the count, and opens the finish area when it is full.
    void CheckDoneAllEnemyDead();
    void EnemyDead() { CheckDoneAllEnemyDead(); }
    /// Clears the spawners' saved counters for the next level.
    void ResetData();

    void SetGravityObjects() override;
};

}  // namespace vf

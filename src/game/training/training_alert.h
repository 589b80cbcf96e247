#pragma once

#include "engine/scene/component.h"

namespace vf {

class IdleParameterData;
class Parameter;

/// The badge on the main menu's training button. It shows when enough sparring partners are waiting, which it works
/// out from what the spawners left in the save file.
class TrainingAlert : public Component {
    VF_TYPE(TrainingAlert, Component)
public:
    Ref<Node> go;  ///< The badge.
    // One of each for every spawner, with that spawner's ids.
    std::vector<Ref<Parameter>> parametersCount;     ///< Its enemies now in the arena.
    std::vector<Ref<Parameter>> parametersLastTime;  ///< The time of its last spawn.
    Ref<IdleParameterData> timeSpawnPd;              ///< Seconds between spawns.
    int ActiveEnemyCount = 0;                        ///< The badge shows from this many enemies.

    /// Shows or hides the badge.
    void Initialize();
    int CurrentCountEnemies() const;
    double TimeLastSpawn(int id) const;
    float timeSpawn() const;

private:
    /// How many enemies a spawner would have released since it last ran.
    double CountReleasedMeanwhile(int id) const;
};

}  // namespace vf

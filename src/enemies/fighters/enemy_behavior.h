#pragma once

#include "enemies/fighters/behavior_tuning.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace vf {

/// Custom stands for no preset: the fighter keeps the tuning of its own template.
enum class EnemyBehaviorType { Base, Teleporting, Big, Boss, BigBoss, Custom, Bull, TShot };
VF_ENUM(EnemyBehaviorType, Base, Teleporting, Big, Boss, BigBoss, Custom, Bull, TShot)

/// A behaviour preset, which AI fighters copy when they start.
class EnemyBehaviorData : public Asset, public AwarenessTuning, public BehaviorTuning, public FixedAimTuning {
    VF_TYPE(EnemyBehaviorData, Asset)
public:
    float live = 0;
    float startEnergy = 0;
};

/// The scene's table of behaviour presets.
class EnemyBehaviorManager : public Component {
    VF_TYPE(EnemyBehaviorManager, Component)
public:
    struct EnemyBehavior {
        EnemyBehaviorType type = EnemyBehaviorType::Base;
        Ref<EnemyBehaviorData> data;
        VF_RECORD(type, data)
    };

    static inline Ref<EnemyBehaviorManager> ins;

    std::vector<EnemyBehavior> enemyBehaviors;

    /// The first manager of a scene stays the one in force.
    void Initialize();
    /// The first entry of that type, or none.
    EnemyBehaviorData* GetEnemyBehaviorData(EnemyBehaviorType type) const;

private:
    void Created() override { Initialize(); }
};

}  // namespace vf

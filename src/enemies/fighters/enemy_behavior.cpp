#include "enemies/fighters/enemy_behavior.h"

#include "enemies/fighters/behavior_fields.h"

namespace vf {

VF_DESCRIBE(EnemyBehaviorData) {
    VF_FIELDS(live, startEnergy);
    DescribeAwareness(type);
    DescribeBehavior(type);
    DescribeFixedAim(type);
}

VF_DESCRIBE(EnemyBehaviorManager) {
    VF_FIELDS(enemyBehaviors);
    VF_OPERATIONS(Initialize);
}

void EnemyBehaviorManager::Initialize() {
    // A level brings its own table, while that of the level before lasts to the end of the frame.
    if (!ins || ins->node().IsDoomed()) ins = this;
}

EnemyBehaviorData* EnemyBehaviorManager::GetEnemyBehaviorData(EnemyBehaviorType type) const {
    const auto entry = std::ranges::find(enemyBehaviors, type, &EnemyBehavior::type);
    return entry != enemyBehaviors.end() ? entry->data.get() : nullptr;
}

}  // namespace vf

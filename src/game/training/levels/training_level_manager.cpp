/*
 * Answers questions about a level by its number in the whole course. The lookups of a single level
 * first find the group for that number, then ask it with the index from GetIdLevel.
 */
#include "game/training/levels/training_level_manager.h"

#include "engine/data/describe.h"
#include "game/training/levels/training_level_group.h"

namespace vf {

VF_DESCRIBE(TrainingLevelManager) {}

TrainingLevel* TrainingLevelManager::GetLevel(int level) const {
    const auto* group = GroupOf<TrainingLevelGroup>(level);
    return group ? group->GetLevel(GetIdLevel(level)) : nullptr;
}

std::vector<TrainingLevel*> TrainingLevelManager::GetGroupLevels(int level) const {
    return LevelsOfGroup<TrainingLevelGroup>(level);
}

bool TrainingLevelManager::GetIsTutorial(int level) const {
    const auto* group = GroupOf<TrainingLevelGroup>(level);
    // A number without a group counts as no tutorial.
    return group && group->GetIsTutorial(GetIdLevel(level));
}

bool TrainingLevelManager::GetIsBoss(int level) const {
    const auto* group = GroupOf<TrainingLevelGroup>(level);
    return group && group->GetIsBoss(GetIdLevel(level));
}

}  // namespace vf

/*
 * Answers questions about the campaign by level number, finding the group through ArenaSequence
 * first and then the level's index inside it.
 */
#include "game/levels/level_manager.h"

#include "engine/data/describe.h"
#include "game/levels/level_group.h"

namespace vf {

VF_DESCRIBE(LevelManager) { VF_OPERATIONS(CheckAllLevelsCount); }

LevelGroup* LevelManager::GetGroup(int level) const { return GroupOf<LevelGroup>(level); }

Level* LevelManager::GetLevel(int level) const {
    // Null when there are no groups, and also when the group at that place is not a LevelGroup.
    const LevelGroup* group = GetGroup(level);
    return group ? group->GetLevel(GetIdLevel(level)) : nullptr;
}

std::vector<Level*> LevelManager::GetGroupLevels(int level) const { return LevelsOfGroup<LevelGroup>(level); }

}  // namespace vf

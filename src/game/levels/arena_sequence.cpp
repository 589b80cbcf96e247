/*
 * Finds a level's place by handing the sizes of the groups to PlaceOfLevel. The sizes are counted
 * anew on each call, so a changed `levelGroups` takes effect at once and there is no cached total
 * to keep in step.
 */
#include "game/levels/arena_sequence.h"

#include "engine/data/describe.h"
#include "game/levels/arena_group.h"

namespace vf {

VF_DESCRIBE(ArenaSequence) {
    VF_FIELDS(levelGroups, levelParent, countLevel, countLevelGroup, levelGroup1, levelGroup2);
    VF_OPERATIONS(CreateLevelGroups);
}

int ArenaSequence::GetCountLevels() const { return CountLevels(levelGroups); }

std::array<Texture*, 2> ArenaSequence::GetGroupIcons(int level) const {
    if (levelGroups.empty()) return {};
    const size_t group = GetGroupId(level);
    // The last group is followed by the first: of 3 groups, group 2 is paired with (2 + 1) % 3 =
    // 0. A single group gives its own icon twice.
    return {levelGroups[group]->Icon(), levelGroups[(group + 1) % levelGroups.size()]->Icon()};
}

void ArenaSequence::CreateLevelGroups() {
    levelGroups = RepeatRounds(levelGroup1, levelGroup2, countLevel, countLevelGroup);
}

int ArenaSequence::CountLevels(const std::vector<Ref<ArenaGroup>>& groups) {
    int count = 0;
    for (const Ref<ArenaGroup>& group : groups) count += group->Count();
    return count;
}

LevelPlace ArenaSequence::PlaceOf(int level) const {
    std::vector<int> sizes;
    for (const Ref<ArenaGroup>& group : levelGroups) sizes.push_back(group->Count());
    return PlaceOfLevel(level, sizes);
}

}  // namespace vf

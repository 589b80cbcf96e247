/*
 * Checks that the boss marks match the level paths in number, and loads a level's template by its
 * index in the group.
 */
#include "game/levels/level_group.h"

#include "engine/data/describe.h"
#include "game/levels/level.h"

namespace vf {

VF_DESCRIBE(LevelGroup) { VF_FIELDS(levelsPath, isBoss); }

void LevelGroup::Validate(const Value& source) const {
    if (isBoss.size() != levelsPath.size()) source.Fail("isBoss needs one entry for each level");
}

Level* LevelGroup::GetResource(int id) const { return Load<Level>(id); }

}  // namespace vf

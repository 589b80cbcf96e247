/*
 * Describes the list of levels and turns an index into a level template through the inherited
 * Load.
 */
#include "game/training/levels/training_level_group.h"

#include "engine/data/describe.h"
#include "game/training/levels/training_level.h"

namespace vf {

VF_DESCRIBE(TrainingLevelGroup) { VF_FIELDS(levelDatas); }

TrainingLevel* TrainingLevelGroup::GetResource(int id) const { return Load<TrainingLevel>(id); }

}  // namespace vf

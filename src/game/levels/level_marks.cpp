/*
 * Describes two components that have neither fields nor operations.
 */
#include "game/levels/level_marks.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(LevelTask) {}

VF_DESCRIBE(I) {}

}  // namespace vf

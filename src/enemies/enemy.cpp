#include "enemies/enemy.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(GetIEnemy) {}

}  // namespace vf

/*
 * Keeps one Random in each world, reached through World::Current().
 */
#include "engine/effects/look_random.h"

#include "engine/scene/world.h"

namespace vf {
namespace {

struct LookRandom {
    Random random;
};

}  // namespace

Random& LookRng() { return World::Current().Get<LookRandom>().random; }

}  // namespace vf

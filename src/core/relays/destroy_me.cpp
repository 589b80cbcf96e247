#include "core/relays/destroy_me.h"

#include "engine/data/describe.h"
#include "engine/scene/pool.h"

namespace vf {

VF_DESCRIBE(destroyMe) { VF_FIELDS(isSpawn, deathtimer); }

void destroyMe::FrameStep() {
    timer += Time::Delta();
    if (timer < deathtimer) return;
    if (isSpawn) {
        Pool::Despawn(node());
    } else {
        node().Destroy();
    }
}

void destroyMe::Spawned() {
    timer = 0;
    // Whoever spawned it switches it on once it is in place.
    node().SetActive(false);
}

}  // namespace vf

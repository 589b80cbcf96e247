/*
 * On creation it either activates the node `content` or destroys it, depending on the world's
 * `debug` flag.
 */
#include "game/debug/debug_only.h"

#include "engine/data/describe.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(DebugOnly) { VF_FIELDS(content); }

void DebugOnly::Created() {
    if (world().GetSurroundings().debug) {
        content->SetActive(true);
    } else {
        content->Destroy();
    }
}

}  // namespace vf

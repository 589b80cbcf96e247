/*
 * Keeps a node alive across scenes, but only one without a parent.
 */
#include "core/context/keep_across_scenes.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(KeepAcrossScenes) {}

void KeepAcrossScenes::Created() {
    if (!node().Parent()) node().KeepAcrossScenes();
}

}  // namespace vf

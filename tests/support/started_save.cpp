/*
 * Spawns the save system's template and steps one frame before returning it.
 */
#include "support/started_save.h"

#include "core/save/save_system.h"

namespace vf {

SaveSystem& StartSaveSystem(TestWorld& world) {
    auto& saves = world.Spawn<SaveSystem>("extends: templates/core/save_system");
    world.Step();
    return saves;
}

}  // namespace vf

#pragma once

#include "support/test_world.h"

namespace vf {

class SaveSystem;

/// Places the game's save system and runs the frame in which it reads its file.
SaveSystem& StartSaveSystem(TestWorld& world);

}  // namespace vf

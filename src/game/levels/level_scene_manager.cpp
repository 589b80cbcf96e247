/*
 * Maps the saved level number to a scene and its icons. The level counts are gathered from
 * sceneLocations afresh at each lookup, so a list replaced by CreateLevelGroups takes effect at
 * once.
 */
#include "game/levels/level_scene_manager.h"

#include <numeric>

#include "core/context/game_scene_manager.h"
#include "core/parameters/parameter.h"
#include "core/save/save_system.h"
#include "engine/data/describe.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(LevelSceneManager) {
    VF_FIELDS(screenSizeKof, targetFPS, loadSceneId, sceneLocations, countLevel, countLevelGroup, levelGroup1,
              levelGroup2);
    VF_OPERATIONS(OpenLocationLoader, CreateLevelGroups);
}

void LevelSceneManager::Created() {
    // A second manager removes its whole node and leaves the settings of the first in force.
    if (ins) {
        node().Destroy();
        return;
    }
    ins = this;
    world().viewResolutionScale = screenSizeKof;
    world().targetFrameRate = targetFPS;
}

void LevelSceneManager::OpenLocationLoader() const { GameSceneManager::OpenScene(loadSceneId); }

int LevelSceneManager::GetCountLevels() const {
    const std::vector<int> sizes = Sizes();
    return std::reduce(sizes.begin(), sizes.end());
}

int LevelSceneManager::GetGroupId() const { return PlaceOf(SaveSystem::ins->save.level).group; }

std::array<Texture*, 2> LevelSceneManager::GetLocationIcons() const {
    const size_t here = GetGroupId();
    // The modulo wraps from the last location to the first: with 3 locations, place 2 gives the
    // icons of 2 and 0. An empty list throws in at() before the modulo could divide by zero.
    return {sceneLocations.at(here).parameter->icon,
            sceneLocations[(here + 1) % sceneLocations.size()].parameter->icon};
}

std::vector<int> LevelSceneManager::Sizes() const {
    std::vector<int> sizes;
    for (const LevelSceneLocation& location : sceneLocations) sizes.push_back(location.countLevel);
    return sizes;
}

}  // namespace vf

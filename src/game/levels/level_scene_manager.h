#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/levels/level_numbering.h"

namespace vf {

class Parameter;
class Texture;

/// A scene that holds a run of levels.
struct LevelSceneLocation {
    int idScene = 0;
    int countLevel = 0;
    Ref<Parameter> parameter;  ///< Only its icon is used.

    VF_RECORD(idScene, countLevel, parameter)
};

/// For a campaign that is spread over several scenes: finds the one that holds the saved level.
/// Every lookup but GetCountLevels needs at least one location.
class LevelSceneManager : public Component {
    VF_TYPE(LevelSceneManager, Component)
public:
    static inline Ref<LevelSceneManager> ins;

    float screenSizeKof = 1;  ///< Resolution of the 3D view, as a fraction of the screen's.
    int targetFPS = 60;
    int loadSceneId = 0;  ///< The scene with the loading screen.
    std::vector<LevelSceneLocation> sceneLocations;

    // What CreateLevelGroups builds a long campaign from, as in ArenaSequence.
    int countLevel = 0;
    int countLevelGroup = 0;
    std::vector<LevelSceneLocation> levelGroup1;
    std::vector<LevelSceneLocation> levelGroup2;

    void OpenLocationLoader() const;
    int GetCountLevels() const;
    /// The index of a level inside its location.
    int GetLevelId(int level) const { return PlaceOf(level).index; }
    int GetGroupId() const;
    int GetSceneId() const { return sceneLocations.at(GetGroupId()).idScene; }
    /// The icon of the saved level's location, and that of the one after it.
    std::array<Texture*, 2> GetLocationIcons() const;
    void CreateLevelGroups() { sceneLocations = RepeatRounds(levelGroup1, levelGroup2, countLevel, countLevelGroup); }

private:
    void Created() override;
    std::vector<int> Sizes() const;
    LevelPlace PlaceOf(int level) const { return PlaceOfLevel(level, Sizes()); }
};

}  // namespace vf

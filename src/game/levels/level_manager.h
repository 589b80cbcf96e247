#pragma once

#include "game/levels/arena_sequence.h"

namespace vf {

class Level;
class LevelGroup;

/// The campaign of the main mode. Its groups are LevelGroups.
class LevelManager : public ArenaSequence {
    VF_TYPE(LevelManager, ArenaSequence)
public:
    LevelGroup* GetGroup(int level) const;
    /// The template of a level; none when it cannot be found.
    Level* GetLevel(int level) const;
    std::vector<Level*> GetGroupLevels(int level) const;
    /// Takes the length of a round from the first.
    void CheckAllLevelsCount() { countLevelGroup = CountLevels(levelGroup1); }
};

}  // namespace vf

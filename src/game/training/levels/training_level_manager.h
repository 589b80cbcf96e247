#pragma once

#include "game/levels/arena_sequence.h"

namespace vf {

class TrainingLevel;

/// The course of training levels. Its groups are TrainingLevelGroups.
class TrainingLevelManager : public ArenaSequence {
    VF_TYPE(TrainingLevelManager, ArenaSequence)
public:
    /// The template of a level; none when it cannot be found.
    TrainingLevel* GetLevel(int level) const;
    std::vector<TrainingLevel*> GetGroupLevels(int level) const;
    bool GetIsTutorial(int level) const;
    bool GetIsBoss(int level) const;
};

}  // namespace vf

#pragma once

#include "game/levels/arena_group.h"

namespace vf {

class Level;

/// The levels of one stretch of the menu's progress bar. They are named by path, so each loads only when it is played.
class LevelGroup : public ArenaGroup {
    VF_TYPE(LevelGroup, ArenaGroup)
public:
    std::vector<std::string> levelsPath;
    std::vector<bool> isBoss;  ///< For each level: whether the progress bar marks it.

    int Count() const override { return static_cast<int>(levelsPath.size()); }
    Level* GetResource(int id) const;
    Level* GetLevel(int id) const { return GetResource(id); }

private:
    void Validate(const Value& source) const override;
    const std::string& PathOf(int id) const override { return levelsPath[id]; }
};

}  // namespace vf

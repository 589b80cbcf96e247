#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/levels/level_numbering.h"

namespace vf {

class ArenaGroup;
class Texture;

/// Turns the player's level number into a group and a level of that group. After the last level it starts over.
class ArenaSequence : public Component {
    VF_TYPE(ArenaSequence, Component)
public:
    std::vector<Ref<ArenaGroup>> levelGroups;
    Ref<Node> levelParent;

    // What CreateLevelGroups builds a long campaign from.
    int countLevel = 0;
    int countLevelGroup = 0;                   ///< Levels in one round.
    std::vector<Ref<ArenaGroup>> levelGroup1;  ///< The first round.
    std::vector<Ref<ArenaGroup>> levelGroup2;  ///< Every later round.

    int GetCountLevels() const;
    int GetGroupId(int level) const { return PlaceOf(level).group; }
    /// The index inside the group.
    int GetIdLevel(int level) const { return PlaceOf(level).index; }
    /// The icon of the level's group, and that of the group after it.
    std::array<Texture*, 2> GetGroupIcons(int level) const;
    void CreateLevelGroups();

protected:
    /// The level's group as the kind that the subclass plays; none when there are no groups.
    template <class Group>
    Group* GroupOf(int level) const {
        return levelGroups.empty() ? nullptr : dynamic_cast<Group*>(levelGroups[GetGroupId(level)].get());
    }

    template <class Group>
    auto LevelsOfGroup(int level) const {
        const Group* group = GroupOf<Group>(level);
        std::vector<decltype(group->GetLevel(0))> levels;
        for (int id = 0; group && id < group->Count(); ++id) levels.push_back(group->GetLevel(id));
        return levels;
    }

    static int CountLevels(const std::vector<Ref<ArenaGroup>>& groups);

private:
    LevelPlace PlaceOf(int level) const;
};

}  // namespace vf

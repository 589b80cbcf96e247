#pragma once

#include "game/levels/arena_group.h"

namespace vf {

class TrainingLevel;

/// A run of training levels. They are named by path, so each loads only when it is played.
class TrainingLevelGroup : public ArenaGroup {
    VF_TYPE(TrainingLevelGroup, ArenaGroup)
public:
    struct levelData {
        bool isTutorial = false;
        bool isBoss = false;
        std::string path;

        VF_RECORD(isTutorial, isBoss, path)
    };

    std::vector<levelData> levelDatas;

    int Count() const override { return static_cast<int>(levelDatas.size()); }
    // Outside the group there is no level, and no flag is set.
    TrainingLevel* GetResource(int id) const;
    TrainingLevel* GetLevel(int id) const { return GetResource(id); }
    bool GetIsTutorial(int id) const { return Holds(id) && levelDatas[id].isTutorial; }
    bool GetIsBoss(int id) const { return Holds(id) && levelDatas[id].isBoss; }

private:
    bool Holds(int id) const { return id >= 0 && id < Count(); }
    const std::string& PathOf(int id) const override { return levelDatas[id].path; }
};

}  // namespace vf

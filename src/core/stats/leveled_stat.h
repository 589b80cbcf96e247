#pragma once

#include <string>
#include <vector>

#include "core/stats/idle_booster.h"
#include "engine/base/object.h"

namespace vf {

class Texture;
struct SaveParameterData;

/// Something that the player upgrades: a stored level, a value for each level, and boosters on top.
/// Data places it as an IdleParameterData asset or as an IdleParameter on a node.
class LeveledStat {
public:
    std::string id;  ///< The level is stored under it.
    std::string name;
    std::string description;
    Ref<Texture> icon;
    int round = 0;           ///< Decimals that the value keeps.
    std::string unitMetric;  ///< Shown after the value.
    int maxLevel = 0;        ///< 0 for no limit.
    double startValue = 0;
    double maxValue = 0;
    std::vector<IdleBooster> boosters;
    int toLvl = 0;  ///< DebugLevelProgres stops before this level.

    int Level() const { return level_; }
    /// Goes no higher than `maxLevel`. Not stored until SetSave.
    void Level(int level);
    bool isMaxLevel() const { return maxLevel > 0 && level_ >= maxLevel; }

    /// The value at the current level, with boosters. Load the level with GetSave first.
    double Value() const { return GetValue(level_); }
    double GetValue(int level) const;
    /// The value at a level, without boosters.
    virtual double GetFunctionValue(int /*level*/) const { return 0; }

    /// The factor of all boosters together.
    float BoosterValue() const;
    bool isBooster() const { return !boosters.empty(); }
    bool isFindBooster(const std::string& boosterId) const;
    /// A booster whose id is there already goes through SetBoosterValue.
    virtual void AddBooster(const IdleBooster& booster);
    /// Also moves the booster to the inactive group.
    void SetBoosterValue(const std::string& boosterId, float value);
    virtual void RemoveBooster(const std::string& boosterId);
    /// Does not count as a change.
    virtual void RemoveAlBoosters() { boosters.clear(); }
    void RemoveBoosters() { RemoveAlBoosters(); }

    /// Loads the level. A new stat is stored at level 1.
    void GetSave();
    void SetSave();
    // These take over an id and a level without storing anything.
    void SetParameter(const std::string& newId, int level);
    void SetParameter(const SaveParameterData& parameter);
    void SetParameter(const LeveledStat& parameter) { SetParameter(parameter.id, parameter.level_); }

    void DebugLevelProgres() const;

protected:
    ~LeveledStat() = default;

    /// The level or the boosters have changed.
    virtual void Changed() {}

private:
    int level_ = 0;
};

}  // namespace vf

#pragma once

#include "core/stats/leveled_stat.h"
#include "engine/data/asset.h"
#include "engine/scene/event.h"

namespace vf {

/// A stat of the player, such as power, or the price of its next level.
/// As an asset it keeps its level and boosters from scene to scene.
class IdleParameterData : public Asset, public LeveledStat {
    VF_TYPE(IdleParameterData, Asset)
public:
    std::string remoteId;  ///< The remote value that replaces the table; empty for none.
    Ref<Texture> icon2;
    Event<> OnChangeHandler;  ///< The level, the table or the boosters have changed.

    const std::string& RemoteId() const { return remoteId; }
    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    Texture* Icon() const { return icon; }
    Texture* Icon2() const { return icon2; }
    int Round() const { return round; }
    const std::string& UnitMetric() const { return unitMetric; }

    int MaxLevel() const { return maxLevel; }
    void SetMaxLevel(int level) { maxLevel = level; }
    // The bounds that displays measure the value against; the table's ends unless data sets them.
    double StartValue() const { return startValue > 0 ? startValue : GetFunctionValue(1); }
    void SetStartValue(double value) { startValue = value; }
    double MaxValue() const { return maxValue > 0 ? maxValue : GetFunctionValue(maxLevel); }
    void SetMaxValue(double value) { maxValue = value; }

    void AddBooster(const IdleBooster& booster) override;
    void RemoveBooster(const std::string& boosterId) override;
    void RemoveAlBoosters() override;

    virtual void RefreshRemoteData();

private:
    void Changed() override { OnChangeHandler.Invoke(); }
    void LogRemoval(const std::string& boosterId) const;
};

}  // namespace vf

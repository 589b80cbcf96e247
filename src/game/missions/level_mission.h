#pragma once

#include "engine/scene/component.h"

namespace vf {

class GridLayout;
class LevelMissionCount;
class LevelMissionUnit;
class MissionTile;
class Texture;

enum class TypeMissionPanel { Default, Boss, Count };
VF_ENUM(TypeMissionPanel, Default, Boss, Count)

/// The panel that shows whom the player has still to defeat. Each level fills it when it is set up.
class LevelMission : public Component {
    VF_TYPE(LevelMission, Component)
public:
    using Templates = std::vector<Ref<LevelMissionUnit>>;

    Ref<Node> missionDefaultUnitParent;
    Ref<GridLayout> defaultGridLayoutGroup;
    Ref<Node> missionBossUnitParent;
    /// Tiles with no bar, one bar and two, indexed by TypeMissionPanel; the last stands in for any that are missing.
    Templates missionUnitOneParameter, missionUnitTwoParameter, missionUnitThreeParameter;
    Ref<LevelMissionCount> missionCountParameter;
    std::vector<Ref<LevelMissionUnit>> missionUnits;
    std::vector<Ref<LevelMissionCount>> missionCountUnits;

    Node* GetParent(TypeMissionPanel panel) const;
    LevelMissionUnit* CreateMissionUnit(Texture* icon, Event<>* onDead, TypeMissionPanel panel);
    LevelMissionUnit* CreateMissionUnit(Texture* icon, Event<>* onDead, Event<float>* onHealth, TypeMissionPanel panel);
    LevelMissionUnit* CreateMissionUnit(Texture* icon, Event<>* onDead, Event<float>* onHealth, Event<float>* onEnergy,
                                        TypeMissionPanel panel);
    LevelMissionCount* CreateMissionUnit(Texture* icon, const std::vector<Event<>*>& deaths);
    void DestroyMissionUnit();

private:
    void Validate(const Value& source) const override;
    LevelMissionUnit* AddUnit(const Templates& templates, TypeMissionPanel panel);
    void FitCellsTo(const MissionTile& tile);
};

}  // namespace vf

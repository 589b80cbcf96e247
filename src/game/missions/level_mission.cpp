/*
 * Builds the tiles that show how the fighters of a level are doing. The overload of
 * CreateMissionUnit decides the template list by the number of events a tile listens to, and the
 * panel decides the template and the parent. The tiles are kept in two lists until
 * DestroyMissionUnit clears both, so returned pointers should not be used after that.
 */
#include "game/missions/level_mission.h"

#include "engine/canvas/layout/grid_layout.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "game/missions/level_mission_count.h"
#include "game/missions/level_mission_unit.h"

namespace vf {

VF_DESCRIBE(LevelMission) {
    VF_FIELDS(missionDefaultUnitParent, defaultGridLayoutGroup, missionBossUnitParent, missionUnitOneParameter,
              missionUnitTwoParameter, missionUnitThreeParameter, missionCountParameter);
    VF_OPERATIONS(DestroyMissionUnit);
}

Node* LevelMission::GetParent(TypeMissionPanel panel) const {
    return panel == TypeMissionPanel::Boss ? missionBossUnitParent : missionDefaultUnitParent;
}

LevelMissionUnit* LevelMission::CreateMissionUnit(Texture* icon, Event<>* onDead, TypeMissionPanel panel) {
    LevelMissionUnit* unit = AddUnit(missionUnitOneParameter, panel);
    unit->Initialize(icon, onDead);
    FitCellsTo(*unit);
    return unit;
}

LevelMissionUnit* LevelMission::CreateMissionUnit(Texture* icon, Event<>* onDead, Event<float>* onHealth,
                                                  TypeMissionPanel panel) {
    LevelMissionUnit* unit = AddUnit(missionUnitTwoParameter, panel);
    unit->Initialize(icon, onDead, onHealth);
    FitCellsTo(*unit);
    return unit;
}

LevelMissionUnit* LevelMission::CreateMissionUnit(Texture* icon, Event<>* onDead, Event<float>* onHealth,
                                                  Event<float>* onEnergy, TypeMissionPanel panel) {
    LevelMissionUnit* unit = AddUnit(missionUnitThreeParameter, panel);
    unit->Initialize(icon, onDead, onHealth, onEnergy);
    return unit;
}

// One tile stands for a whole group, fed by all their death events. It has a single template and
// goes to the default panel.
LevelMissionCount* LevelMission::CreateMissionUnit(Texture* icon, const std::vector<Event<>*>& deaths) {
    LevelMissionCount* counter = Instantiate(missionCountParameter, missionDefaultUnitParent.get());
    missionCountUnits.emplace_back(counter);
    counter->Initialize(icon, deaths);
    FitCellsTo(*counter);
    return counter;
}

void LevelMission::DestroyMissionUnit() {
    // The list is emptied before the first Destroy, so nothing called from there can meet a
    // half-cleared list. Tiles that are already gone are skipped.
    for (const auto& unit : std::exchange(missionUnits, {})) {
        if (unit) unit->Destroy();
    }
    for (const auto& counter : std::exchange(missionCountUnits, {})) {
        if (counter) counter->Destroy();
    }
}

void LevelMission::Validate(const Value& source) const {
    if (missionUnitOneParameter.empty() || missionUnitTwoParameter.empty() || missionUnitThreeParameter.empty()) {
        source.Fail("each list of tiles needs a template");
    }
}

LevelMissionUnit* LevelMission::AddUnit(const Templates& templates, TypeMissionPanel panel) {
    // A panel without a template of its own uses the last one: with 1 template, panel value 1
    // gives index 0. The list must not be empty, as size() - 1 would wrap to a huge number;
    // Validate rejects such data.
    const size_t index = std::min(static_cast<size_t>(panel), templates.size() - 1);
    return missionUnits.emplace_back(Instantiate(templates[index], GetParent(panel)));
}

void LevelMission::FitCellsTo(const MissionTile& tile) {
    // The grid has one cell size for all, so the tile added last decides it.
    defaultGridLayoutGroup->cellSize = UiRect::AreaOf(tile.node()).Size();
}

}  // namespace vf

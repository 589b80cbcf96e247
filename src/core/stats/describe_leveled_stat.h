#pragma once

#include "core/stats/leveled_stat.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace vf {

/// The part of a type's table that every kind of leveled stat shares. For source files only.
template <class Self>
void DescribeLeveledStat(TypeBuilder<Self>& type) {
    VF_FIELDS(id, name, description, icon, round, unitMetric, maxLevel, startValue, maxValue, boosters, toLvl);
    VF_OPERATIONS(AddBooster, RemoveBooster, RemoveAlBoosters, RemoveBoosters, GetSave, SetSave, DebugLevelProgres);
    type.Property("Level", &Self::Level, &Self::Level);
    type.template Operation<Ref<Component>>("SetParameter", [](Self& to, Ref<Component> from) {
        if (const auto* stat = from->node().Get<LeveledStat>()) to.SetParameter(*stat);
    });
}

}  // namespace vf

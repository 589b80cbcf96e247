/*
 * Asks every stat in every group to drop its boosters through RemoveAlBoosters. A stat that two
 * groups share is simply cleared twice.
 */
#include "core/stats/idle_parameters_container.h"

#include "core/stats/idle_parameter_data.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(IdleParametersContainer) {
    VF_FIELDS(idleParameterGroups);
    VF_OPERATIONS(Initialize);
}

void IdleParametersContainer::Initialize() {
    for (const IdleParameterGroup& group : idleParameterGroups) {
        for (const auto& stat : group.idleParameters) stat->RemoveAlBoosters();
    }
}

}  // namespace vf

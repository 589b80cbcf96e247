/*
 * Passes RefreshRemoteData on to each listed stat, in list order. An empty list does nothing.
 */
#include "core/stats/refresh_remote_parameter_data.h"

#include "core/stats/idle_parameter_data.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(RefreshRemoteParameterData) {
    VF_FIELDS(idleParameterDatas);
    VF_OPERATIONS(RefreshRemoteData);
}

void RefreshRemoteParameterData::RefreshRemoteData() {
    for (const auto& stat : idleParameterDatas) stat->RefreshRemoteData();
}

}  // namespace vf

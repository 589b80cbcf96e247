#pragma once

#include "engine/scene/component.h"

namespace vf {

class IdleParameterData;

/// Asks stats to take over their remote tables. Bind it to something that comes after the save has loaded.
class RefreshRemoteParameterData : public Component {
    VF_TYPE(RefreshRemoteParameterData, Component)
public:
    std::vector<Ref<IdleParameterData>> idleParameterDatas;

    void RefreshRemoteData();
};

}  // namespace vf

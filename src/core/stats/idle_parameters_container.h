#pragma once

#include "engine/scene/component.h"

namespace vf {

class IdleParameterData;

struct IdleParameterGroup {
    std::vector<Ref<IdleParameterData>> idleParameters;

    VF_RECORD(idleParameters)
};

/// Lets a scene start without the boosters that an earlier scene left on its stats.
class IdleParametersContainer : public Component {
    VF_TYPE(IdleParametersContainer, Component)
public:
    std::vector<IdleParameterGroup> idleParameterGroups;

    void Initialize();
};

}  // namespace vf

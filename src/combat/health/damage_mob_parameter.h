#pragma once

#include "engine/scene/component.h"

namespace vf {

class MobParameter;

/// Knocks a chosen body down for a fixed damage when an event or an animation says so: a trap, a scripted blow.
class DamageMobParameter : public Component {
    VF_TYPE(DamageMobParameter, Component)
public:
    float damage = 0;
    Ref<MobParameter> mobParameter;

    void SetMobParameter(MobParameter* body);
    void Damage();
};

}  // namespace vf

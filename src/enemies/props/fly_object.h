#pragma once

#include "enemies/props/carried_prop.h"

namespace vf {

class ParticleSystem;

/// What keeps a flying grunt in the air.
class FlyObject : public CarriedProp {
    VF_TYPE(FlyObject, CarriedProp)
public:
    Ref<ParticleSystem> effectFlyPs;
    Ref<ParticleSystem> effectDeadPs;  ///< When a dead carrier drops it.

    void Deactive() override;
    /// It never burns for a dead carrier.
    void IsActiveFlyEffect(bool isOn);

private:
    bool IsCarrierDead() const;
};

}  // namespace vf

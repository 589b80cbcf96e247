/*
 * Plays a carried prop's flight effect while its carrier lives, and a second effect when the prop
 * is dropped by a dead one.
 */
#include "enemies/props/fly_object.h"

#include "combat/health/mob_parameter.h"
#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"

namespace vf {

VF_DESCRIBE(FlyObject) {
    VF_FIELDS(effectFlyPs, effectDeadPs);
    VF_OPERATIONS(IsActiveFlyEffect);
}

void FlyObject::Deactive() {
    CarriedProp::Deactive();
    IsActiveFlyEffect(false);
    if (effectDeadPs && IsCarrierDead()) effectDeadPs->Play();
}

void FlyObject::IsActiveFlyEffect(bool isOn) {
    if (!effectFlyPs) return;
    if (isOn && !IsCarrierDead()) {
        effectFlyPs->Play();
    } else {
        effectFlyPs->Stop();
    }
}

// A prop with no mobParameter counts as one whose carrier is dead.
bool FlyObject::IsCarrierDead() const { return !mobParameter || !mobParameter->isLive(); }

}  // namespace vf

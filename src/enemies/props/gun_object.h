#pragma once

#include "enemies/props/carried_prop.h"

namespace vf {

class Bullet;
class ParticleSystem;

/// A grunt's gun.
class GunObject : public CarriedProp {
    VF_TYPE(GunObject, CarriedProp)
public:
    Ref<Node> buletSpawnT;  ///< The muzzle.
    Ref<Bullet> bullet;     ///< A template.
    Ref<ParticleSystem> shotEffectPs;
    float offsetDistance = 0;  ///< Metres by which half of the shots may stray.

    void Shot(Vec3 target);
};

}  // namespace vf

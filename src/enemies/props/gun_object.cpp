/*
 * Fires a bullet made from the template out of the muzzle, in the direction that AimShot draws,
 * and then announces the shot.
 */
#include "enemies/props/gun_object.h"

#include "combat/projectiles/bullet.h"
#include "combat/spawning.h"
#include "enemies/props/prop_shot.h"
#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"

namespace vf {

VF_DESCRIBE(GunObject) {
    VF_FIELDS(buletSpawnT, bullet, shotEffectPs, offsetDistance);
    VF_OPERATIONS(Shot);
}

void GunObject::Shot(Vec3 target) {
    // Read once, so the bullet starts exactly where its aim was taken.
    const Vec3 muzzle = buletSpawnT->Position();
    Instantiate(bullet, muzzle, kNoRotation, SpawnParent())
        ->Initialize(muzzle, AimShot(muzzle, target, offsetDistance));
    AnnounceShot(shotEffectPs);
}

}  // namespace vf

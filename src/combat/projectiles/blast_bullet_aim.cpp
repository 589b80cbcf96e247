/*
 * Bends a ball's flight a little in each step towards the nearest bone found in a capsule ahead.
 * The chosen offset and its distance last between steps until Initialize clears them.
 */
#include "combat/projectiles/blast_bullet_aim.h"

#include "combat/health/aim_marker.h"
#include "combat/health/hit_rule.h"
#include "engine/data/describe.h"
#include "engine/physics/physics.h"

namespace vf {

VF_DESCRIBE(BlastBulletAim) { VF_FIELDS(speedAimTarget, distanceFindTarget, radiusFindTarget, AimTargetLayerMask); }

void BlastBulletAim::Initialize(Vec3 position, Vec3 facing) {
    BlastBullet::Initialize(position, facing);
    distanceTarget_ = kNoTarget;
    target_ = {};
}

Vec3 BlastBulletAim::GetTargetDirection() {
    const Vec3 position = node().Position();
    const Vec3 ahead = position + Normalized(direction) * distanceFindTarget;
    const auto markers =
        OneMarkerPerBody(Physics::OverlapCapsule(position, ahead, radiusFindTarget, AimTargetLayerMask));
    for (const AimMarker* marker : markers) {
        const Vec3 toBone = marker->BonePosition() - position;
        // The bar stays from earlier steps: after a bone at 6 metres, one at 8 is passed over and
        // target_ is kept.
        if (Length(toBone) >= distanceTarget_) continue;
        distanceTarget_ = Length(toBone);
        target_ = toBone;
    }
    return markers.empty() ? direction : target_;
}

void BlastBulletAim::Steer(float seconds) {
    const Vec3 turn = Normalized(GetTargetDirection()) - Normalized(direction);
    // At rate 5 and 0.02 s, a tenth of the difference is added. Rescaling to launchLength_ keeps
    // the speed constant.
    direction = Normalized(direction + turn * seconds * speedAimTarget) * launchLength_;
}

Vec3 BlastBulletAim::DirectionAfterBounce(Vec3 mirrored) const {
    return BlastBullet::DirectionAfterBounce(Normalized(mirrored));
}

}  // namespace vf

#pragma once

#include "combat/projectiles/blast_bullet.h"

namespace vf {

/// The volley's ball: it keeps its launch speed and curves towards the nearest limb that it has seen ahead.
class BlastBulletAim : public BlastBullet {
    VF_TYPE(BlastBulletAim, BlastBullet)
public:
    float speedAimTarget = 0;      ///< Turn rate per second; 0 flies straight.
    float distanceFindTarget = 0;  ///< Metres that it looks ahead.
    float radiusFindTarget = 0;    ///< Metres that it looks aside.
    LayerMask AimTargetLayerMask;

    void Initialize(Vec3 position, Vec3 facing) override;
    /// Towards the chosen limb as it was when chosen, or straight on while nobody is ahead.
    Vec3 GetTargetDirection();

private:
    static constexpr float kNoTarget = 10000;

    void Launched() override { launchLength_ = Length(direction); }
    void Steer(float seconds) override;
    Vec3 DirectionAfterBounce(Vec3 mirrored) const override;

    float launchLength_ = 0;
    Vec3 target_;
    float distanceTarget_ = kNoTarget;
};

}  // namespace vf

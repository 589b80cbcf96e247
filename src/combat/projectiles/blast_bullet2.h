#pragma once

#include "combat/projectiles/blast_bullet.h"

namespace vf {

class FloatText3D;

/// The ranged auto attack's ball: it calls out its critical hits and never steers the camera.
class BlastBullet2 : public BlastBullet {
    VF_TYPE(BlastBullet2, BlastBullet)
public:
    bool isCritical = false;
    Ref<FloatText3D> floatText3D;
    Vec3 floatTextOffset;  ///< Metres from the bone that was hit.
    std::string floatText;

private:
    void BodyHit(const AimMarker& marker) override;
    bool LeadsCamera() const override { return false; }
    bool KicksCamera() const override { return IsFeedback && isCamera; }
};

}  // namespace vf

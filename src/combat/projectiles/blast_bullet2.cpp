/*
 * Shows floatText at the struck bone plus floatTextOffset for each hit that Strike accepts while
 * isCritical is set.
 */
#include "combat/projectiles/blast_bullet2.h"

#include "combat/health/aim_marker.h"
#include "combat/spawning.h"
#include "engine/data/describe.h"
#include "ui/floating/float_text_3d.h"

namespace vf {

VF_DESCRIBE(BlastBullet2) { VF_FIELDS(isCritical, floatText3D, floatTextOffset, floatText); }

void BlastBullet2::BodyHit(const AimMarker& marker) {
    if (isCritical) SpawnCriticalText(floatText3D, marker.BonePosition() + floatTextOffset, floatText);
}

}  // namespace vf

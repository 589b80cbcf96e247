#include "combat/projectiles/blast_bullet2.h"

#include "combat/health/aim_marker.h"
#include "combat/spawning.h"
#include "core/context/core_game_logic.h"
#include "engine/data/describe.h"
#include "engine/scene/pool.h"
#include "ui/floating/float_text_3d.h"

namespace vf {

VF_DESCRIBE(BlastBullet2) { VF_FIELDS(isCritical, floatText3D, floatTextOffset, floatText); }

void BlastBullet2::BodyHit(const AimMarker& marker) {
    if (!isCritical || !floatText3D) return;
    const Color color = CoreGameLogic::coreIns->criticalFloatColor;
    Pool::Spawn(floatText3D, SpawnParent())
        ->Active(marker.BonePosition() + floatTextOffset, 1, floatText, color, 1, true);
}

}  // namespace vf

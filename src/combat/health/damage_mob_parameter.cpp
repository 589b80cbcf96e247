/*
 * Sends a fixed damage to the body's first aim marker as a heavy hit.
 */
#include "combat/health/damage_mob_parameter.h"

#include "combat/health/aim_marker.h"
#include "combat/health/hit_rule.h"
#include "combat/health/mob_parameter.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(DamageMobParameter) {
    VF_FIELDS(damage, mobParameter);
    VF_OPERATIONS(SetMobParameter, Damage);
}

void DamageMobParameter::SetMobParameter(MobParameter* body) { mobParameter = body; }

void DamageMobParameter::Damage() {
    // The empty braces mean no push. A body without markers is left alone.
    if (mobParameter && !mobParameter->aimMarkers.empty()) ApplyHeavyHit(*mobParameter->aimMarkers.front(), damage, {});
}

}  // namespace vf

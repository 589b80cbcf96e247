/*
 * Remembers the last body struck and where the attacker stood, so a new touch counts again after
 * another body or enough distance.
 */
#include "combat/health/hit_memory.h"

#include "combat/health/mob_parameter.h"

namespace vf {

bool HitMemory::Admits(MobParameter* body, Vec3 attacker) {
    if (!body || body == prevMobParameter_ || body->isArmor) return false;
    prevMobParameter_ = body;
    impactPosition_ = attacker;
    return true;
}

void HitMemory::ForgetBeyond(float distance, Vec3 attacker) {
    if (Distance(impactPosition_, attacker) > distance) prevMobParameter_ = nullptr;
}

}  // namespace vf

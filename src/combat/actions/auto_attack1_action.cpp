/*
 * Lands a punch directly on the target, with no projectile. The base class calls Blow on the
 * animation's first event, after taking the energy; the optional explosion goes off before the
 * direct hit is applied.
 */
#include "combat/actions/auto_attack1_action.h"

#include "combat/fighters/character2.h"
#include "combat/health/aim_marker.h"
#include "combat/health/explosion.h"
#include "combat/health/hit_rule.h"
#include "combat/health/mob_parameter.h"
#include "combat/spawning.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/describe.h"
#include "ui/floating/float_text_3d.h"

namespace vf {

VF_DESCRIBE(AutoAttack1Action) {
    VF_FIELDS(isRagdolMob, forceImpact, forceImpactAimMaker, attackEffectGo, effectAc);
    VF_FIELDS(isExplosion, explosion, explosionRadius, explosionKof, explosionTags);
    VF_FIELDS(isFloatText3D, floatText3D, floatTextOffset, floatText);
    VF_OPERATIONS(SoundEffect);
}

void AutoAttack1Action::Blow(MobParameter& target, Critical critical) {
    // The target may have moved away since it was chosen. Such a miss has still cost its energy,
    // but makes no sound, pulse or effect.
    if (Distance(target.camTargetT->Position(), Chest()) > findTargetRadius) return;
    GiveFeedback(effectAc);
    SpawnEffect(attackEffectGo, EffectPosition(), character->node().Forward());

    const float damage = character->Damage() * critical.factor;
    // Scales forces and the blast radius, while damage leaves power out. Power 3 with a critical
    // factor of 2 gives 6, so a radius of 0.5 becomes 3.
    const float might = static_cast<float>(character->Power()) * critical.factor;
    if (isExplosion && explosion) {
        explosion->ActiveExplosion(explosionRadius * might, damage * explosionKof, forceImpact * explosionKof * might,
                                   explosionTags);
    }
    Log(id, " Damage Object ", target.node().Name(), " live ", target.live(), " damage ", damage);
    // The first marker takes the hit, so a target must have at least one.
    ApplyHit(*target.aimMarkers.front(), {.damage = damage,
                                          .direction = node().Forward(),
                                          .bodyPush = forceImpact * might,
                                          .bonePush = forceImpactAimMaker * might,
                                          .isRagdolMob = isRagdolMob,
                                          .isFromLeft = IsLeftOf(node().Position(), target)});
    if (critical.isCritical && isFloatText3D) {
        SpawnCriticalText(floatText3D, target.MainBonePosition() + floatTextOffset, floatText);
    }
}

Vec3 AutoAttack1Action::EffectPosition() const { return character->handRT->Position(); }

}  // namespace vf

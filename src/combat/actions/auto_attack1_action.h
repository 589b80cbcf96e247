#pragma once

#include "combat/actions/auto_attack.h"
#include "core/relays/tag_filter.h"

namespace vf {

class Explosion;
class FloatText3D;

/// The melee auto attack: a punch that lands if its target is still within `findTargetRadius`.
class AutoAttack1Action : public AutoAttack {
    VF_TYPE(AutoAttack1Action, AutoAttack)
public:
    bool isRagdolMob = false;       ///< Every blow knocks down.
    float forceImpact = 0;          ///< Newtons on the body in a light hit.
    float forceImpactAimMaker = 0;  ///< Newtons on the bone in a heavy or a deadly one.
    Ref<Node> attackEffectGo;       ///< Spawned at the fist.
    Ref<AudioClip> effectAc;

    bool isExplosion = false;
    Ref<Explosion> explosion;
    float explosionRadius = 0;  ///< Metres, before power and luck.
    float explosionKof = 0;     ///< The explosion's share of damage and force, for each bone in range.
    TagList explosionTags;

    bool isFloatText3D = false;  ///< Calls out critical hits.
    Ref<FloatText3D> floatText3D;
    Vec3 floatTextOffset;  ///< Metres from the target's hips.
    std::string floatText;

    Vec3 EffectPosition() const;
    void SoundEffect() const { PlaySound(effectAc); }

private:
    void Blow(MobParameter& target, Critical critical) override;
};

}  // namespace vf

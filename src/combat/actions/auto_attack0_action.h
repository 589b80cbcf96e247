#pragma once

#include "combat/actions/auto_attack.h"

namespace vf {

class AnimationClip;
class BlastBullet2;

/// The ranged auto attack: it throws a small ball at its target, from each hand in turn.
class AutoAttack0Action : public AutoAttack {
    VF_TYPE(AutoAttack0Action, AutoAttack)
public:
    Ref<BlastBullet2> bulletOrigin;
    Ref<Node> muzzleBulletGo;
    Ref<AudioClip> shotAc;

    std::string changeAnimationName;  ///< The clip of the fighter's machine that these stand in for.
    /// Played in turn. The first throws with the right hand and all others with the left.
    std::vector<Ref<AnimationClip>> attackAnimations;
    int currentAttackClipId = 0;

    /// Gives the machine the clip whose turn it is.
    void InitializeAnimation();
    /// Moves on to the next clip.
    void SetAtackClip();
    Vec3 SpawnBulletPosition() const;
    BlastBullet2* CreateBullet() const;
    void SoundShot() const { PlaySound(shotAc); }

private:
    void Blow(MobParameter& target, Critical critical) override;
    void AttackEnded() override { SetAtackClip(); }
};

}  // namespace vf

/*
 * Throws a pooled ball from the hand that matches the current clip. The base class calls Blow on
 * the animation's first event and AttackEnded on its second, which moves on to the next clip, so
 * the hand does not change between throw and end.
 */
#include "combat/actions/auto_attack0_action.h"

#include "combat/fighters/character2.h"
#include "combat/health/mob_parameter.h"
#include "combat/projectiles/blast_bullet2.h"
#include "combat/spawning.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/describe.h"
#include "engine/scene/pool.h"

namespace vf {

VF_DESCRIBE(AutoAttack0Action) {
    VF_FIELDS(bulletOrigin, muzzleBulletGo, shotAc, changeAnimationName, attackAnimations);
    VF_OPERATIONS(InitializeAnimation, SetAtackClip, CreateBullet, SoundShot);
}

void AutoAttack0Action::Blow(MobParameter& target, Critical critical) {
    const Vec3 start = SpawnBulletPosition();
    const Vec3 direction = Normalized(target.MainBonePosition() - start);

    BlastBullet2& ball = *CreateBullet();
    ball.isCamera = false;
    ball.IsFeedback = character->isFeedback;
    ball.isCritical = critical.isCritical;
    ball.power = static_cast<float>(character->Power());
    ball.Initialize(start, direction);
    // Set before the damage, which reads it back. With energy 5, a factor of 2, a maximum of 100
    // and a fighter's damage of 10, a ball holding 10 gets 10 * 2 * 100 / 10 = 200.
    ball.Energy(energy * critical.factor);
    // A ball's damage is given for when it is full.
    ball.damage = character->Damage() * critical.factor * ball.maxEnergy / ball.Energy();
    ball.ActiveMove(direction);

    GiveFeedback(shotAc);
    SpawnEffect(muzzleBulletGo, start, direction);
}

BlastBullet2* AutoAttack0Action::CreateBullet() const { return Pool::Spawn(bulletOrigin, SpawnParent()); }

Vec3 AutoAttack0Action::SpawnBulletPosition() const {
    return (currentAttackClipId == 0 ? character->handRT : character->handLT)->Position();
}

void AutoAttack0Action::InitializeAnimation() {
    if (attackAnimations.empty()) return;
    character->anim->OverrideClip(changeAnimationName, attackAnimations[currentAttackClipId]);
}

void AutoAttack0Action::SetAtackClip() {
    if (attackAnimations.empty()) return;
    // Wraps round: two clips go 0, 1, 0. The test above keeps an empty list from dividing by zero.
    currentAttackClipId = (currentAttackClipId + 1) % static_cast<int>(attackAnimations.size());
    InitializeAnimation();
}

}  // namespace vf

/*
 * Runs the attack cycle as two routines that share currentTarget. The search wakes at intervals
 * and picks a target when there is none alive and no attack is playing; the aim turns the body
 * each frame and starts the attack once the angle is small enough. From then on the animation's
 * events drive it through one handler, first to AttackAction and then to EndAttack, which clears
 * the target so that the search picks again.
 */
#include "combat/actions/auto_attack.h"

#include "combat/fighters/character2.h"
#include "combat/health/mob_parameter.h"
#include "core/sound/sound.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/system/haptics.h"

namespace vf {
namespace {

/// The cosine beyond which a target counts as right behind.
constexpr float kRightBehind = -0.9999f;

}  // namespace

VF_DESCRIBE(AutoAttack) {
    VF_FIELDS(triggerAnimName, triggerDeactiveName, isActiveAlways, isVerticalTarget, speedRotate, angleAimTarget);
    VF_FIELDS(energy, soundAs);
    VF_OPERATIONS(ActiveAttack, DeactiveAttack, ActiveFindsTarget, SetAimTarget, StartAttack, AttackAction, EndAttack);
}

void AutoAttack::Initialize(Fighter& owner) {
    SeekingAction::Initialize(owner);
    isActiveAttack = false;
    StopCycle();
}

void AutoAttack::Active() {
    const bool wasActive = std::exchange(isActive, true);
    if (isActiveAlways) {
        ActiveAttack({});
    } else if (!wasActive) {
        // A hold breaks the attack off and its release starts the cycle. Guarded by wasActive, so
        // that a repeated Active does not subscribe twice.
        character->OnActiveHold.Add(this, &Self::DeactiveAttack);
        character->OnDeactiveHold.Add(this, &Self::ActiveAttack);
    }
}

void AutoAttack::Deactive() {
    isActive = false;
    if (isActiveAlways) DeactiveAttack({});
    character->OnActiveHold.RemoveAllOf(this);
    character->OnDeactiveHold.RemoveAllOf(this);
}

void AutoAttack::Resset() {
    if (isActiveAttack) ActiveAttack({});
}

void AutoAttack::ActiveAttack(Vec2 /*value*/) {
    isActiveAttack = true;
    character->anim->ResetTrigger(triggerAnimName);
    character->anim->ResetTrigger(triggerDeactiveName);
    // Must come before the search is started, since ActiveFindsTarget does nothing while one is
    // running.
    StopCycle();
    ActiveFindsTarget();
}

void AutoAttack::DeactiveAttack(Vec2 /*value*/) {
    isActiveAttack = false;
    character->anim->ResetTrigger(triggerAnimName);
    // Tested before StopCycle, which clears the flag.
    if (isPlayerAction) character->anim->SetTrigger(triggerDeactiveName);
    StopCycle();
}

void AutoAttack::StopCycle() {
    searching_.Stop();
    aiming_.Stop();
    isPlayerAction = false;
    currentTarget = nullptr;
    character->SetActionHandler(id, nullptr);
    character->isFrontMove = true;
}

void AutoAttack::ActiveFindsTarget() {
    if (!searching_.IsRunning()) searching_ = StartRoutine(FindTarget());
}

Routine AutoAttack::FindTarget() {
    while (isActive) {
        if (!character->IsKnockedDown()) {
            if (character->Energy() < energy) {
                character->isFrontMove = true;
            } else if (!isPlayerAction && !HasLivingTarget()) {
                SetAimTarget();
            }
        }
        co_await Seconds{timeUpdateFindTarget};
    }
}

void AutoAttack::SetAimTarget() {
    currentTarget = GetTarget(findTargetRadius);
    character->isFrontMove = !currentTarget;
    // If an aim is still running, it simply carries on with the new target.
    if (currentTarget && !aiming_.IsRunning()) aiming_ = StartRoutine(AimTarget());
}

Routine AutoAttack::AimTarget() {
    while (isActive && HasLivingTarget()) {
        // Called again on every frame within the angle; StartAttack ignores it while an attack
        // plays, so the body keeps following its target.
        if (!character->IsKnockedDown() && TurnToTarget() < angleAimTarget) StartAttack();
        co_await NextFrame{};
    }
}

float AutoAttack::TurnToTarget() const {
    Node& body = character->node();
    Vec3 offset = currentTarget->MainBonePosition() - body.Position();
    if (!isVerticalTarget) offset.y = 0;
    const Vec3 wanted = Normalized(offset);
    const Vec3 forward = body.Forward();
    // Right behind, the blend would only shorten the forward and never turn it: it sets off by the right.
    const Vec3 toward = Dot(wanted, forward) < kRightBehind ? body.Right() : wanted;
    // Blends towards the target by a share of the gap: speedRotate 5, a frame of 0.02 s and speed
    // 1 give 0.1. The clamp stops a long frame from overshooting.
    body.Forward(forward + Clamp01(speedRotate * Time::Delta() * character->Speed()) * (toward - forward));
    return Angle(wanted, body.Forward());
}

void AutoAttack::StartAttack() {
    if (isPlayerAction || !CanAct()) return;
    isPlayerAction = true;
    character->GlobalSpeed(character->Speed());
    character->anim->SetTrigger(triggerAnimName);
    // The handler checks its reference, so an event that arrives after this action is gone does
    // nothing.
    character->SetActionHandler(id, [self = Ref<AutoAttack>(this)] {
        if (self) self->AttackAction();
    });
}

void AutoAttack::AttackAction() {
    if (!isPlayerAction || !CanAct()) return;
    // Set before the test for a target, so that the next event ends the attack even when there is
    // nobody left to hit. Energy is spent only past that test.
    character->SetActionHandler(id, [self = Ref<AutoAttack>(this)] {
        if (self) self->EndAttack();
    });
    if (!currentTarget) return;
    const bool isCritical = character->isCriticalChance();
    character->Energy(character->Energy() - energy);
    Blow(*currentTarget, {isCritical, isCritical ? character->CriticalMultiplier() : 1});
}

void AutoAttack::EndAttack() {
    if (!isPlayerAction || !CanAct()) return;
    currentTarget = nullptr;
    isPlayerAction = false;
    character->SetActionHandler(id, nullptr);
    AttackEnded();
}

bool AutoAttack::CanAct() const { return isActive && character->mobParameter->isLive(); }

bool AutoAttack::HasLivingTarget() const { return currentTarget && currentTarget->isLive(); }

void AutoAttack::GiveFeedback(AudioClip* clip) const {
    if (character->isFeedback) Haptics::Play(HapticPreset::Light);
    PlaySound(clip);
}

void AutoAttack::PlaySound(AudioClip* clip) const {
    if (clip) Sound::Play(soundAs, clip);
}

}  // namespace vf

/*
 * Flies the fighter along its aim and turns what it meets into damage, effects and a bounce.
 * Launch starts the BullMove routine, which spends energy, looks ahead and moves the fighter once
 * a step. Hits arrive either from that sweep or from a physics contact, and both end in Impact for
 * a collider, which ignores them until isActiveImpact is set. DeactiveBullMove ends every dash: it
 * stops the routine, closes the hit window and hides the trigger.
 */
#include "combat/weapons/bull_action.h"

#include "combat/aim/direction_arrow.h"
#include "combat/fighters/character.h"
#include "combat/health/aim_marker.h"
#include "combat/health/explosion.h"
#include "combat/health/hit_rule.h"
#include "combat/health/mob_parameter.h"
#include "combat/spawning.h"
#include "combat/weapons/fight_plane.h"
#include "core/camera/camera_manager.h"
#include "core/context/core_game_logic.h"
#include "core/relays/trigger_action.h"
#include "core/sound/sound.h"
#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/next_step.h"

namespace vf {
namespace {

constexpr std::string_view kDashingPose = "isMoveBull";

/// From 1 down to 0 and back in every period.
float TriangleWave(float at, float period) {
    // With a period of 0.5, 0 gives 1, 0.25 gives 0 and 0.5 wraps round to 1. A period of zero or
    // less gives a steady 1 and avoids the division.
    return period > 0 ? std::abs(std::fmod(at, period) - period / 2) / (period / 2) : 1;
}

}  // namespace

VF_DESCRIBE(BullAction) {
    VF_FIELDS(moveBullSpeedMin, moveBullSpeedMax, dischargeBullSpeed, distanceBullImpactActive,
              cameraBullOffsetSpeedKof, isBullPhisic);
    VF_FIELDS(triggerGo, colliderRadius, checkCollisionImpactLayer, impactTa, resetImpactDistance);
    VF_FIELDS(damage, isRagdolMob, isTaran, impactDischarge, forceImpact, forceImpactAimMaker, forveImpactKof);
    VF_FIELDS(explosion, explosionRadiusMin, explosionRadiusMax, explosionKof, explosionTags);
    VF_FIELDS(bullEfectPs, bullEffectOpacityRange, impactEffectGo, sizeEffectKof, blinkActive, blinkSpeedRange);
    VF_FIELDS(impactAc, explosionAc);
    VF_OPERATIONS(ActiveBullMove, DeactiveBullMove, CheckImpactDamage, ImpactAction, SoundImpact, SoundExplosion);
    VF_OPERATIONS(BullEffectOpacity);
    type.Operation<float, void>("ColliderRadius", &Self::ColliderRadius);
    // Impact is overloaded, so each registration spells out its signature; the bare name would be
    // ambiguous.
    type.Operation<Collider&>("Impact", &BullAction::Impact);
    type.Operation<const Collision&>("Impact", &BullAction::Impact);
}

void BullAction::Deactive() {
    if (character) DeactiveBullMove();
    ChargedWeapon::Deactive();
}

void BullAction::BeginCharge() {
    // A press during a dash ends the dash and carries on along the current aim; any other press
    // starts a fresh charge.
    if (!isBullMove()) {
        BeginFreshCharge();
        return;
    }
    DeactiveBullMove();
    CarryOn(targetDirection);
}

void BullAction::SetArrow(Vec3 position, Vec3 direction, float length, float offset) {
    ChargedWeapon::SetArrow(position, direction, length, offset);
    // A blinkActive of zero turns blinking off and also protects the division below.
    if (blinkActive <= 0 || offset > blinkActive) return;
    const float progress = offset / blinkActive;
    const Color color = directionArrow->Color();
    // With blinkActive at 0.2 and the default range, an offset of 0.05 gives progress 0.25, the
    // middle of a blink, where the arrow is fully transparent.
    directionArrow->Color(color.WithAlpha(color.a * TriangleWave(progress, blinkSpeedRange.GetValue(progress))));
}

void BullAction::Launch() {
    StopSparksAndSound();
    SoundShot();
    ActiveBullMove(targetDirection);
    FightCamera().Follow(CameraTarget(), isBullPhisic);
    FightCamera().StopShake();
}

void BullAction::ActiveBullMove(Vec3 direction) {
    startBullPostion = character->node().Position();
    if (isBullPhisic) {
        ReleaseBody();
    } else {
        // Here the dash sets the position itself, so the body is taken away from physics until
        // DeactiveBullMove releases it.
        Body().IsKinematic(true);
    }
    BullDirection = direction;
    // The trigger is placed and sized while it may still be off, so it does not wake up where the
    // last dash ended.
    triggerGo->Position(BullPosition());
    ColliderRadius(colliderRadius * ImpactScale().x);
    BullEffectOpacity(Charge());
    triggerGo->SetActive(true);
    SetPose(kDashingPose, true);
    // If a dash is already running, its routine goes on with the new direction.
    if (!isBullMove()) dashing_ = StartRoutine(BullMove());
}

void BullAction::DeactiveBullMove() {
    dashing_.Stop();
    ReleaseBody();
    isActiveImpact = false;
    SetPose(kDashingPose, false);
    triggerGo->SetActive(false);
}

Routine BullAction::BullMove() {
    // A bounce stops this routine from inside DashOneStep, so the lines after the loop serve a
    // dash that has run out of energy.
    while (character->Energy() > 0) {
        DashOneStep(isBullPhisic ? Time::FixedDelta() : Time::Delta());
        co_await NextStep{isBullPhisic};
    }
    Pulse();
    DeactiveBullMove();
}

void BullAction::DashOneStep(float seconds) {
    character->Energy(character->Energy() - seconds * dischargeBullSpeed);
    // The aim's length sets the speed: with limits of 4 and 10, an aim of length 0.5 flies at 7
    // metres a second.
    const float speed = Lerp(moveBullSpeedMin, moveBullSpeedMax, Length(BullDirection));
    if (isActiveImpact) {
        // Searches exactly the distance this step will cover, before covering it, so a fast dash
        // does not skip over a thin obstacle.
        SearchAhead(speed * seconds);
        // Moving on after an impact has stopped the dash would undo the bounce.
        if (!isBullMove()) return;
    }

    const Vec3 velocity = Normalized(BullDirection) * speed;
    if (isBullPhisic) {
        Body().Velocity(velocity);
    } else {
        character->SetPosition(character->node().Position() + velocity * seconds);
    }
    BullEffectOpacity(Charge());
    triggerGo->Position(BullPosition());
    triggerGo->Forward(BullDirection);
    // Checked after the move, so the first sweep comes one step later. The flag then stays set
    // until DeactiveBullMove, even if the fighter comes closer to its start again.
    if (Distance(startBullPostion, character->node().Position()) >= distanceBullImpactActive) isActiveImpact = true;
    PlayerCamera().LookAhead(ClampLength(BullDirection, 1) * cameraBullOffsetSpeedKof);
}

void BullAction::SearchAhead(float distanceStep) {
    CheckImpactDamage(distanceStep);
    lastHit_.ForgetBeyond(resetImpactDistance * Length(ImpactScale()), BullPosition());
}

void BullAction::CheckImpactDamage(float distanceStep) {
    if (!isActiveImpact) return;
    const float radius = ColliderRadius();
    const Vec3 middle = BullPosition();
    const Vec3 ahead = Normalized(BullDirection);
    // The sphere starts one radius behind the middle and ends distanceStep ahead of it: radius 0.5
    // and step 0.2 sweep from -0.5 to 0.2.
    const auto hit =
        Physics::CastSphere(middle - ahead * radius, radius, ahead, radius + distanceStep, checkCollisionImpactLayer);
    if (!hit) {
        impactNormal = {};
        return;
    }
    if (impactTa && !AcceptsTag(impactTa->tags, hit->collider->node().Tag())) return;

    Log("Checked Impact");
    // The space between the sphere's surface and the hit point: at distance 1.2 with radius 0.5 it
    // is 0.7. Only a positive gap is closed, so the fighter is never pushed back here.
    const float gap = Distance(hit->point, middle) - radius;
    const Vec3 position = character->node().Position();
    if (gap > 0) character->SetPosition(OnFightPlane(position + Normalized(hit->point - position) * gap));
    impactNormal = hit->normal;
    Impact(*hit->collider);
}

void BullAction::Impact(const Collision& collision) {
    // After a bounce has closed the hit window, a contact reported late is dropped here.
    if (!isActiveImpact) return;
    Log("Impact");
    Impact(*collision.collider);
}

void BullAction::Impact(Collider& collider) {
    if (!isActiveImpact) return;
    Log("Impact object ", collider.node().Name(), " damage ", GetDamage());
    if (explosion) Explode();
    AimMarker* marker = FindMarker(collider);
    // Something without a marker, such as plain scenery, always counts as an impact. A marked body
    // counts only if Strike accepts it; otherwise the dash goes on without effect or bounce.
    if (!marker || Strike(*marker)) ImpactAction();
}

void BullAction::Explode() {
    const float radius = Power() * Lerp(explosionRadiusMin, explosionRadiusMax, Charge());
    // Force is multiplied by power and charge here, whereas GetDamage already contains both.
    const float force = Power() * explosionKof * forceImpact * Charge();
    explosion->ActiveExplosion(BullPosition(), radius, GetDamage() * explosionKof, force, explosionTags);
}

bool BullAction::Strike(AimMarker& marker) {
    MobParameter* body = marker.mobParameter;
    // A refusal means this body was struck recently, which stops a piercing dash from hurting it
    // at every step of the passage.
    if (!lastHit_.Admits(body, character->node().Position())) return false;
    Log("Bull Damage object ", body->node().Name(), " live ", body->live(), " damage ", GetDamage());
    ApplyHit(marker, {.damage = GetDamage(),
                      .direction = BullDirection,
                      .bodyPush = forceImpact * Charge() * forveImpactKof,
                      .bonePush = forceImpactAimMaker * Charge() * forveImpactKof,
                      .isRagdolMob = isRagdolMob,
                      .isFromLeft = IsLeftOf(BullPosition(), *body)});
    return true;
}

void BullAction::ImpactAction() {
    Pulse();
    SpawnScaledEffect(impactEffectGo, BullPosition(), BullDirection, Charge() * sizeEffectKof * Power());
    SoundImpact();
    if (!isTaran) Bounce();
    // The energy drops last, so the effect and the bounce are worked out from the charge at
    // contact.
    character->Energy(character->Energy() - impactDischarge);
}

void BullAction::Bounce() {
    if (IsFeedback()) CoreGameLogic::coreIns->GetCamera()->Impact();
    // The dash must end before the push: its next step would overwrite the bounce velocity, and a
    // kinematic body has to be released first.
    DeactiveBullMove();
    Push(Reflect(Normalized(BullDirection), impactNormal) * Kickback(BullDirection, Charge()) * kCarryOn);
}

void BullAction::BullEffectOpacity(float charge) {
    if (bullEfectPs) bullEfectPs->color.a = bullEffectOpacityRange.GetValue(charge);
}

// At damage 40, half charge and a power factor of 1 this gives 20.
float BullAction::GetDamage() const { return damage * Charge() * PowerFactor(Power()); }

void BullAction::SoundImpact() {
    if (impactAc) Sound::Play(soundAs, impactAc);
}

void BullAction::SoundExplosion() {
    if (explosionAc) Sound::Play(soundAs, explosionAc);
}

}  // namespace vf

/*
 * Draws the aim and applies the physical effects of a throw. While the weapon is active, one
 * routine redraws the arrow and the obstacle marker each frame from the load's position, the aim
 * and the charge, two of which subclasses may supply through virtual methods. The length of the
 * aim carries its strength, so it sets both the arrow's length and the kickback. Initialize and
 * Rest both pass through StopAiming, so neither leaves the arrow routine running.
 */
#include "combat/weapons/thrown_weapon.h"

#include "combat/aim/direction_arrow.h"
#include "combat/fighters/character.h"
#include "combat/health/mob_parameter.h"
#include "combat/spawning.h"
#include "combat/weapons/fight_plane.h"
#include "combat/weapons/obstacle_clearance.h"
#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace vf {

VF_DESCRIBE(ThrownWeapon) {
    VF_FIELDS(forceKickbackMin, forceKickbackMax, chargePs);
    VF_FIELDS(directionArrow, arrowLengthMin, arrowLengthMax, arrowOffsetMin, arrowOffsetMax, arrowGradient);
    VF_FIELDS(targetSphereGo, targetSphereDistance, checkObstacleAreaMin, checkObstacleAreaMax, obstacleLayerMask);
    VF_OPERATIONS(ActiveArrowFollow, DeActiveArrowFollow, ActiveChargeEffect, DeactiveChargeEffect,
                  SetPositionChargeEffect);
}

void ThrownWeapon::Initialize(Fighter& owner) {
    AimedWeapon::Initialize(owner);
    StopAiming();
}

void ThrownWeapon::Rest() {
    AimedWeapon::Rest();
    StopAiming();
    DeactiveChargeEffect();
}

Vec3 ThrownWeapon::LoadPosition() const { return character->mobParameter->GetAveragePosition(); }

float ThrownWeapon::Charge() const { return character->EnergyFraction(); }

Vec3 ThrownWeapon::ChargeEffectPosition() const { return character->EnergyPosition(); }

float ThrownWeapon::ClearanceScale() const { return character->node().LocalScale().x; }

void ThrownWeapon::AimMoved() {
    // The curve turns the charge into a share, and ShakeForce turns that share into a force
    // between the camera's two shake limits.
    if (HasLoad()) FightCamera().SetShakeForce(ShakeForce(shakeCameraCurve.Evaluate(Charge())));
    // The effect is placed in local coordinates, so the world position is first brought into the
    // weapon's space.
    SetPositionChargeEffect(node().InverseTransformPoint(ChargeEffectPosition()));
}

void ThrownWeapon::ShowArrow() {
    // An arrow that is already showing is left alone, so this may be called repeatedly during one
    // aim.
    if (!directionArrow || directionArrow->IsActive()) return;
    directionArrow->IsActive(true);
    ActiveArrowFollow();
}

void ThrownWeapon::StopAiming() {
    if (directionArrow) directionArrow->IsActive(false);
    DeActiveArrowFollow();
    DeactiveFollowTargetDirection();
}

void ThrownWeapon::ActiveArrowFollow() {
    // Without an arrow the routine never starts, which is why SetArrow and PlaceArrow can use the
    // arrow unchecked when called from it.
    if (directionArrow && !isArrowFolow()) arrow_ = StartRoutine(ArrowFollow());
}

void ThrownWeapon::DeActiveArrowFollow() {
    arrow_.Stop();
    // The marker is switched on only by the routine, so once that has stopped it must be hidden
    // here.
    if (targetSphereGo) targetSphereGo->SetActive(false);
}

Routine ThrownWeapon::ArrowFollow() {
    while (isActive) {
        // Without a load the routine keeps waiting and the arrow stays as last drawn.
        if (HasLoad()) {
            SetArrow(LoadPosition(), Normalized(targetDirection), Clamp01(Length(targetDirection)), Charge());
            if (targetSphereGo) PlaceAimMarker();
        }
        co_await NextFrame{};
    }
}

void ThrownWeapon::SetArrow(Vec3 position, Vec3 direction, float length, float offset) {
    directionArrow->Length(Lerp(arrowLengthMin, arrowLengthMax, length));
    directionArrow->Color(arrowGradient.Evaluate(offset));
    PlaceArrow(position, direction, offset);
}

void ThrownWeapon::PlaceArrow(Vec3 position, Vec3 direction, float offset) {
    directionArrow->Direction(direction);
    // With offsets of 0.5 and 1, a charge of 0.5 puts the arrow 0.75 metres from the load.
    directionArrow->Position(position + direction * Lerp(arrowOffsetMin, arrowOffsetMax, offset));
}

void ThrownWeapon::PlaceAimMarker() {
    const auto hit = Physics::CastRay(LoadPosition(), targetDirection, targetSphereDistance, obstacleLayerMask);
    if (hit) {
        targetSphereGo->Position(hit->point);
        targetSphereGo->Forward(targetDirection);
    }
    targetSphereGo->SetActive(hit.has_value());
}

ParticleSystem* ThrownWeapon::MainChargeEffect() const { return chargePs.empty() ? nullptr : chargePs.front().get(); }

void ThrownWeapon::ActiveChargeEffect() {
    if (ParticleSystem* effect = MainChargeEffect()) effect->Play();
}

void ThrownWeapon::DeactiveChargeEffect() {
    if (ParticleSystem* effect = MainChargeEffect()) effect->Stop();
}

void ThrownWeapon::SetPositionChargeEffect(Vec3 localPosition) {
    if (ParticleSystem* effect = MainChargeEffect()) effect->node().LocalPosition(localPosition);
}

float ThrownWeapon::Kickback(Vec3 aim, float charge) const {
    // Aim and charge multiply, so a half-length aim at half charge gives a quarter of the way from
    // the weakest to the strongest force.
    return Lerp(forceKickbackMin, forceKickbackMax, Length(aim) * charge);
}

void ThrownWeapon::Push(Vec3 force) const {
    // Clearing the velocity first makes the push act the same however fast the fighter was moving.
    Body().Velocity({});
    Body().AddForce(force);
}

void ThrownWeapon::TeleportTo(Vec3 point) const {
    // Read before the move, because both the first flash and the shift below need the old place of
    // the hands.
    const Vec3 hands = character->EnergyPosition();
    SpawnEffect(character->teleportInEffectGo, hands, kForward);
    // The body moves by the shift that the hands need. With the body at x 2, the hands at x 3 and
    // a clear point at x 10, the body goes to 9, before OnFightPlane is applied.
    character->SetPosition(OnFightPlane(character->node().Position() + GetPositionWhithoutObstacle(point) - hands));
    SpawnEffect(character->teleportOutEffectGo, point, kForward);
}

Vec3 ThrownWeapon::GetPositionWhithoutObstacle(Vec3 point) const {
    const float scale = ClearanceScale();
    return ClearOfObstacles(point, checkObstacleAreaMin * scale, checkObstacleAreaMax * scale, obstacleLayerMask);
}

}  // namespace vf

/*
 * Fires a beam that burns the fighter's energy and hurts what it touches. ActiveHold fixes the
 * body in place, makes the beam and starts the BeamLive routine; DragHold turns the aim, which the
 * routine reads again each frame. BeamLive runs until the energy is gone or the beam or weapon is
 * switched off, then BeamEndet goes to the pair or, failing that, calls DeactiveHold. The flag
 * isBeamFollow keeps the routine alive.
 */
#include "combat/weapons/energy_beam_action.h"

#include "combat/beams/beam.h"
#include "combat/fighters/character.h"
#include "combat/health/aim_marker.h"
#include "combat/health/explosion.h"
#include "combat/health/hit_rule.h"
#include "combat/weapons/fight_plane.h"
#include "core/sound/sound.h"
#include "core/time/time_manager.h"
#include "engine/data/describe.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace vf {
namespace {

constexpr std::string_view kFiringPose = "isShotBeam";

}  // namespace

VF_DESCRIBE(EnergyBeamAction) {
    VF_FIELDS(beamOrigin, beamLayer, maxBeamLength, timeDamageBeam, beamWorldLight, beamDamage, beamForceImpact,
              isBeamRagdolMob);
    VF_FIELDS(beamSize, beamRadiusColider, beamConsumeEnergy, timeHapticBeam, angleDamageBeam);
    VF_FIELDS(explosion, explosionRadius, explosionKof, explosionTags, soundAs, beamAc);
    VF_OPERATIONS(ActiveHold, DragHold, DeactiveHold, CreateBeam, ActiveBeam, DeActiveBeam);
}

void EnergyBeamAction::Deactive() {
    if (isBeamFollow) DeActiveBeam();
    DestroyBeam();
    AimedWeapon::Deactive();
}

void EnergyBeamAction::Rest() {
    AimedWeapon::Rest();
    SetPose(kFiringPose, false);
}

void EnergyBeamAction::Destroyed() {
    // A fighter that is removed in the middle of its beam must not leave the sky dark.
    if (isBeamFollow) SwitchBeam(false);
    AimedWeapon::Destroyed();
}

void EnergyBeamAction::ActiveHold(Vec2 /*position*/) {
    if (!IsReady()) return;
    isActiveAction = true;
    Pulse(HapticPreset::Medium);
    Body().IsKinematic(true);
    SetPose(kFiringPose, true);

    const WeaponCamera camera = PlayerCamera();
    camera.RestoreTime();
    camera.Follow(CameraTarget(), false);
    camera.Shake(shakeCameraMax);
    // The beam must exist before ActiveBeam, since BeamLive shows it as its first step.
    CreateBeam();
    ActiveBeam();
}

void EnergyBeamAction::DragHold(Vec2 position) {
    if (IsHolding()) AimAt(position);
}

void EnergyBeamAction::DeactiveHold(Vec2 /*position*/) {
    // A lifted finger arrives here with energy left and is ignored; BeamLive sets the energy to 0
    // before BeamEndet calls this, so that call gets through.
    if (!IsHolding() || character->Energy() > 0) return;
    Pulse();
    isActiveAction = false;
    SetPose(kFiringPose, false);
    ReleaseBody();
    DeactiveFollowTargetDirection();
    HideBeam();
    DeActiveBeam();

    const WeaponCamera camera = PlayerCamera();
    camera.RestoreTime();
    camera.Follow(CameraTarget(), true);
    camera.StopShake();
}

void EnergyBeamAction::ActiveBeam() {
    const bool wasOn = isBeamFollow;
    SwitchBeam(true);
    // Before the routine, which without energy stops the sound again at once.
    if (beamAc) Sound::StartPlay(soundAs, beamAc);
    // A second call while the beam is on must not start the routine afresh.
    if (wasOn) return;
    firing_.Stop();
    firing_ = StartRoutine(BeamLive());
}

void EnergyBeamAction::DeActiveBeam() {
    SwitchBeam(false);
    Sound::StopPlay(soundAs, beamAc);
}

Routine EnergyBeamAction::BeamLive() {
    TickTimer haptics;
    TickTimer damage;
    Vec3 aimAtLastTick = targetDirection;
    ShowBeam(character->EnergyPosition(), targetDirection);
    while (isBeamFollow && isActive && character->Energy() > 0) {
        const float seconds = TimeManager::GetDeltaTime();
        // At 50 a second, an energy of 100 lasts two seconds.
        character->Energy(character->Energy() - seconds * beamConsumeEnergy);
        const Vec3 start = character->EnergyPosition();
        const Vec3 end = StretchBeam(start, targetDirection);
        FightCamera().LookAhead(end - start);

        if (haptics.Ticks(seconds, timeHapticBeam)) Pulse();
        const bool hasSwept = Angle(targetDirection, aimAtLastTick) >= angleDamageBeam;
        // With angleDamageBeam at 10, a sweep of 12 degrees since the last tick sets the interval
        // to 0, so the tick is due at once; a sweep of 4 waits for timeDamageBeam.
        if (damage.Ticks(seconds, hasSwept ? 0 : timeDamageBeam)) {
            aimAtLastTick = targetDirection;
            DamageTick(OnFightPlane(start), end);
        }
        co_await NextFrame{};
    }
    HideBeam();
    // Zeroed however the loop ended, since DeactiveHold refuses while energy is left.
    character->Energy(0);
    BeamEndet();
}

void EnergyBeamAction::DamageTick(Vec3 start, Vec3 end) {
    const float damage = GetBeamDamage();
    if (explosion) {
        explosion->node().Position(end);
        // GetBeamDamage already includes the power, so the damage is not multiplied by it again,
        // while radius and force are: a power of 2 doubles both.
        explosion->ActiveExplosion(explosionRadius * beamPower(), explosionKof * damage,
                                   explosionKof * beamForceImpact * beamPower(), explosionTags);
    }
    for (AimMarker* marker : GetOverlapCapsule(start, end, beamRadiusColider * beamPower())) {
        ApplyHit(*marker, {.damage = damage,
                           .direction = Normalized(targetDirection),
                           .bodyPush = beamForceImpact,
                           .bonePush = beamForceImpact * 2,
                           .isRagdolMob = isBeamRagdolMob,
                           .isFromLeft = IsLeftOf(start, *marker->mobParameter)});
    }
}

void EnergyBeamAction::BeamEndet() {
    if (!isActive) return;
    Log("ACTIVE PAIR WEAPON");
    if (!SwitchToPair()) DeactiveHold(input);
    // Can still be on if the pair took over, or if DeactiveHold returned early because no touch
    // was held.
    if (isBeamFollow) DeActiveBeam();
}

float EnergyBeamAction::GetBeamDamage() const { return beamDamage * PowerFactor(beamPower()); }

std::vector<AimMarker*> EnergyBeamAction::GetOverlapCapsule(Vec3 from, Vec3 to, float radius) const {
    // A body with several markers in the capsule would otherwise take the same tick several times.
    return OneMarkerPerBody(Physics::OverlapCapsule(from, to, radius, layerMask));
}

}  // namespace vf

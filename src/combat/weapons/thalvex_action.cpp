/*
 * Gives one weapon two kinds of attack, a thrown blast and a timed beam, with typeEnergy choosing
 * between them on press, drag and release. In ball mode StartAction forms a blast or teleports to
 * the last one, and EndActionBlast throws it along the aim. In beam mode the press merely opens
 * the action, while the BeamLive routine stretches the beam and deals damage until its time runs
 * out or the beam is switched off. The flag isActiveAction brackets both kinds, and the end
 * methods do nothing without it.
 */
#include "combat/weapons/thalvex_action.h"

#include "combat/beams/beam.h"
#include "combat/fighters/character.h"
#include "combat/health/hit_rule.h"
#include "combat/projectiles/blast_bullet.h"
#include "combat/spawning.h"
#include "combat/weapons/fight_plane.h"
#include "core/camera/camera_manager.h"
#include "core/context/core_game_logic.h"
#include "core/time/time_manager.h"
#include "engine/data/describe.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

constexpr float kBeamSize = 0.75f;
/// How far along the beam the camera looks.
constexpr float kBeamFocus = 0.75f;

CameraManager& SceneCamera() { return *CoreGameLogic::coreIns->cameraManager; }

/// Keeps the camera's speed and look-ahead as they are.
void Watch(Node* target, bool isPhysicTime) {
    SceneCamera().ActiveFollow(target);
    SceneCamera().isPhysicTime = isPhysicTime;
}

}  // namespace

VF_DESCRIBE(ThalvexAction) {
    VF_FIELDS(typeEnergy, blastOrigin, timeBeamActive, radiusColider);
    VF_FIELDS(beamOrigin, beamLayer, maxBeamLength, timeDamageBeam, beamWorldLight, beamDamage, beamForceImpact,
              isBeamRagdolMob);
    VF_OPERATIONS(StartAction, DragAction, EndAction, SetAnimDirection, CreateBlast, EndActionBlast);
    VF_OPERATIONS(CreateBeam, ActiveBeam, DeActiveBeam, EndActionBeam);
}

void ThalvexAction::Initialize(Fighter& owner) {
    ThrownWeapon::Initialize(owner);
    Active();
}

void ThalvexAction::Deactive() {
    DestroyBlast();
    if (isBeamFollow) DeActiveBeam();
    DestroyBeam();
    ThrownWeapon::Deactive();
}

void ThalvexAction::Rest() {
    ThrownWeapon::Rest();
    LowerArms();
}

void ThalvexAction::LowerArms() {
    SetPose("isChargeEnergy", false);
    SetPose("isShotBeam", false);
    // The next press forms a ball again, whichever mode was on.
    typeEnergy = TypeEnergy::Ball;
}

void ThalvexAction::Destroyed() {
    if (isBeamFollow) DeActiveBeam();
    ThrownWeapon::Destroyed();
}

void ThalvexAction::StartAction(Vec2 position) {
    if (isActiveAction) return;
    isActiveAction = true;
    Log("Start Action");
    Haptics::Play(HapticPreset::Light);
    // A beam has no load to form; isActiveAction is set already, so drags can steer and a release
    // can end it.
    if (typeEnergy == TypeEnergy::Beam) return;

    FightCamera().SlowTime();
    startInput = position;
    SetPose("isChargeEnergy", true);
    ActiveChargeEffect();
    if (currentBlast) {
        // A blast thrown earlier stays in currentBlast, so a press while it is out brings the
        // fighter to it.
        TeleportTo(LoadPosition());
    } else {
        CreateBlast(character->EnergyPosition());
    }
    targetDirection = {};
    SetTargetDirection({});
    CarryOn(currentBlast->direction);
    Watch(CameraTarget(), true);
    FightCamera().Shake(ShakeForce(Charge()));
}

void ThalvexAction::DragAction(Vec2 position) {
    if (!isActiveAction) return;
    // On a screen 1080 pixels wide the divisor is 270, so a drag of 135 pixels gives 0.5 and one
    // of 400 is held at 1.
    input = ClampLength((position - startInput) / std::floor(world().ScreenSize().x / 4), 1);
    SetTargetDirection({input, 0});
    if (typeEnergy == TypeEnergy::Ball) ShowArrow();
}

void ThalvexAction::EndAction(Vec2 /*position*/) {
    if (!isActiveAction) return;
    Haptics::Play(HapticPreset::Light);
    DeactiveChargeEffect();
    if (typeEnergy == TypeEnergy::Ball) {
        EndActionBlast();
    } else {
        EndActionBeam();
    }
}

void ThalvexAction::CreateBlast(Vec3 position) {
    DestroyBlast();
    currentBlast = Instantiate(blastOrigin, position, kNoRotation, SpawnParent());
    // Or a wall that the hands reach into would be touched before the throw, and not again: a way out of the arena.
    currentBlast->DeactiveMove();
}

void ThalvexAction::DestroyBlast() {
    // The pointer is emptied before Destroy, so nothing that runs during it finds a blast on its
    // way out.
    if (BlastBullet* blast = std::exchange(currentBlast, nullptr)) blast->Destroy();
}

void ThalvexAction::EndActionBlast() {
    if (!isActiveAction) return;
    isActiveAction = false;
    Log("End Action Blast");
    FightCamera().RestoreTime();
    Log("direction ", targetDirection);
    StopAiming();
    SetPose("isChargeEnergy", false);
    if (!currentBlast) return;

    // Charge() reads the blast, so this has to follow the null check.
    Recoil(Charge());
    Watch(&currentBlast->node(), currentBlast->isPhisic);
    FightCamera().StopShake();
    // Holds a reference to the fighter, not to the weapon, and tests it, because the blast may end
    // after the fighter is gone.
    currentBlast->OnDestroyHandler = [fighter = Ref<Node>(CameraTarget())] {
        if (fighter) Watch(fighter, true);
    };
    // Moved onto the plane before it starts to fly, since the hands may hold it off z = 0.
    currentBlast->node().Position(OnFightPlane(LoadPosition()));
    currentBlast->ActiveMove(targetDirection);
}

void ThalvexAction::CreateBeam() { MakeBeam(node(), kBeamSize); }

void ThalvexAction::ActiveBeam() {
    const bool wasOn = isBeamFollow;
    SwitchBeam(true);
    // The running routine keeps its elapsed time, so a repeated call does not lengthen the beam.
    if (wasOn) return;
    firing_.Stop();
    firing_ = StartRoutine(BeamLive());
}

Routine ThalvexAction::BeamLive() {
    TickTimer damage;
    ShowBeam(character->EnergyPosition(), targetDirection);
    // The time is tested before it grows: with a limit of 1 and frames of 0.4 seconds, passes
    // start at 0, 0.4 and 0.8, and 1.2 ends the loop.
    for (float elapsed = 0; isBeamFollow && isActive && elapsed <= timeBeamActive;) {
        const float seconds = TimeManager::GetDeltaTime();
        elapsed += seconds;
        const Vec3 start = character->EnergyPosition();
        const Vec3 end = StretchBeam(start, targetDirection);
        // On a beam 8 metres long the camera looks 6 metres from the hands.
        SceneCamera().SetFollow(Lerp(start, end, kBeamFocus));
        if (damage.Ticks(seconds, timeDamageBeam)) DamageTick(OnFightPlane(start), end);
        co_await NextFrame{};
    }
    HideBeam();
    // The beam was switched off elsewhere, and going on could end a press that has begun since.
    if (!isBeamFollow) co_return;
    // Here too, because EndActionBeam does nothing when no finger is down.
    DeActiveBeam();
    EndActionBeam();
}

void ThalvexAction::DamageTick(Vec3 start, Vec3 end) const {
    Haptics::Play(HapticPreset::Light);
    for (AimMarker* marker : GetOverlapCapsule(start, end, radiusColider)) {
        ApplyHit(*marker, {.damage = beamDamage,
                           .direction = Normalized(targetDirection),
                           .bonePush = beamForceImpact,
                           .isRagdolMob = isBeamRagdolMob,
                           .isFromLeft = true});
    }
}

void ThalvexAction::EndActionBeam() {
    if (!isActiveAction) return;
    isActiveAction = false;
    Log("End Action Beam");
    FightCamera().RestoreTime();
    LowerArms();
    ReleaseBody();
    StopAiming();
    HideBeam();
    DeActiveBeam();
    ReturnCamera();
}

std::vector<AimMarker*> ThalvexAction::GetOverlapCapsule(Vec3 from, Vec3 to, float radius) const {
    return TargetsAmong(Physics::OverlapCapsule(from, to, radius, layerMask));
}

Vec3 ThalvexAction::LoadPosition() const { return currentBlast->node().Position(); }

// Needs a blast; an energy of 25 out of 100 gives 0.25.
float ThalvexAction::Charge() const { return InverseLerp(0, currentBlast->maxEnergy, currentBlast->Energy()); }

WeaponCamera ThalvexAction::FightCamera() const { return WeaponCamera(&SceneCamera()); }

void ThalvexAction::ReturnCamera() const {
    Watch(CameraTarget(), true);
    FightCamera().StopShake();
}

}  // namespace vf

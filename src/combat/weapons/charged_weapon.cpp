/*
 * Runs a hold from press to release for weapons that charge the fighter's energy. ActiveHold lets
 * the derived class set up its load, slows time and starts the ChargeEnergy routine, which raises
 * the energy frame by frame until it is full or the load is gone. DeactiveHold ends the routine,
 * then launches along the aim or drops the load. A full charge goes through FullChargeEnergy
 * instead, which tries to pass the touch to the paired weapon.
 */
#include "combat/weapons/charged_weapon.h"

#include "combat/fighters/character.h"
#include "core/sound/sound.h"
#include "core/time/time_manager.h"
#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/rigid_body.h"

namespace vf {
namespace {

constexpr float kChargeSoundSeconds = 6;

}  // namespace

VF_DESCRIBE(ChargedWeapon) {
    VF_FIELDS(targetDirectionCamLength, chargeEmissionMin, chargeEmissionMax);
    VF_FIELDS(soundAs, teleportAs, teleportAc, chargeAc, shotAc);
    VF_OPERATIONS(ActiveHold, DragHold, DeactiveHold, ActiveChargeEnergy, DeactiveChargeEnergy, SetChargeEmissionRate);
    VF_OPERATIONS(SoundShot, SoundTeleport, PlaySoundCharge, StopSoundCharge);
}

void ChargedWeapon::ActiveHold(Vec2 /*position*/) {
    if (!IsReady()) return;
    isActiveAction = true;
    Log("Start Action ", id);
    Pulse();
    BeginCharge();
    // Cleared after BeginCharge, which may still read the aim of the previous hold.
    targetDirection = {};
    SetTargetDirection({});

    const WeaponCamera camera = FightCamera();
    camera.SlowTime();
    camera.Follow(ChargeCameraTarget(), true);
    camera.Shake(ShakeForce(Charge()));
    // Last, because a charge that starts full hands over at once, and the pair must not be left in slow motion.
    ActiveChargeEnergy();
}

void ChargedWeapon::DragHold(Vec2 position) {
    if (!IsHolding()) return;
    AimAt(position);
    ShowArrow();
}

void ChargedWeapon::DeactiveHold(Vec2 /*position*/) {
    if (!IsHolding()) return;
    Pulse();
    isActiveAction = false;
    Log("End Action ", id);
    PlayerCamera().RestoreTime();
    StopAiming();
    // Leaves the sparks and sound running for Launch; the branch without an aim stops them below.
    DeactiveChargeEnergy();
    if (Length(targetDirection) > 0) {
        Launch();
    } else {
        DropLoad();
        StopSparksAndSound();
        ReturnCamera();
    }
}

void ChargedWeapon::Rest() {
    ThrownWeapon::Rest();
    DeactiveChargeEnergy();
    StopSoundCharge();
}

void ChargedWeapon::AimMoved() {
    ThrownWeapon::AimMoved();
    if (HasLoad()) FightCamera().TrackAim(targetDirection * targetDirectionCamLength);
}

void ChargedWeapon::BeginFreshCharge() {
    character->Energy(character->StartEnergy());
    Body().Velocity({});
}

void ChargedWeapon::ActiveChargeEnergy() {
    SetPose(ChargePose(), true);
    ActiveChargeEffect();
    PlaySoundCharge(Charge());
    // A routine already running is kept, since two would add the energy twice a frame.
    if (!isChargeBullet()) charging_ = StartRoutine(ChargeEnergy());
}

void ChargedWeapon::DeactiveChargeEnergy() {
    charging_.Stop();
    SetPose(ChargePose(), false);
}

Routine ChargedWeapon::ChargeEnergy() {
    while (HasLoad() && character->Energy() < character->MaxEnergy()) {
        character->Energy(character->Energy() + TimeManager::GetDeltaTime() * character->ChargeEnergySpeed());
        Charged();
        SetChargeEmissionRate(Charge());
        co_await NextFrame{};
    }
    // The loop also ends when the load is lost, and that must not count as a full charge.
    if (HasLoad() && IsHolding()) FullChargeEnergy();
}

void ChargedWeapon::FullChargeEnergy() {
    Log("ACTIVE PAIR WEAPON");
    if (!character->GetAction(idPairWeaponAction)) {
        // Without a pair action, a full charge acts as a release with the latest input.
        DeactiveHold(input);
        return;
    }
    DropLoad();
    auto* pair = dynamic_cast<IHold*>(SwitchToPair());
    if (pair && pair->isActiveHold(startInput)) {
        // Replays the press with the stored start, then the latest input, so that the pair goes on
        // with the same touch.
        pair->ActiveHold(startInput);
        pair->DragHold(input);
    }
    FightCamera().LookAhead({});
}

void ChargedWeapon::SetChargeEmissionRate(float charge) {
    // With limits of 10 and 50, a charge of 0.33 gives 23.2, cut to 23 particles.
    for (const auto& effect : chargePs) effect->rate = std::trunc(Lerp(chargeEmissionMin, chargeEmissionMax, charge));
}

void ChargedWeapon::StopSparksAndSound() {
    DeactiveChargeEffect();
    StopSoundCharge();
}

void ChargedWeapon::SoundShot() {
    if (!soundAs || !shotAc) return;
    // The charge sound shares this source and can leave it partway through, so the shot rewinds
    // first.
    soundAs->Seek(0);
    Sound::Play(soundAs, shotAc);
}

void ChargedWeapon::SoundTeleport() {
    if (teleportAc) Sound::Play(teleportAs, teleportAc);
}

void ChargedWeapon::PlaySoundCharge(float charge) {
    if (!soundAs || !chargeAc) return;
    soundAs->Seek(kChargeSoundSeconds * charge);
    Sound::StartPlay(soundAs, chargeAc);
}

void ChargedWeapon::StopSoundCharge() {
    if (!soundAs || !chargeAc) return;
    soundAs->Seek(0);
    Sound::StopPlay(soundAs, chargeAc);
}

}  // namespace vf

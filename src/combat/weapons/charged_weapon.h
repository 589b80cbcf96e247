#pragma once

#include "combat/weapons/thrown_weapon.h"
#include "core/studio/control.h"

namespace vf {

class AudioClip;
class AudioSource;

/// The charge-aim-release cycle. A press starts charging the fighter's energy, in slow motion for the player;
/// a drag aims; a release launches. A charge that fills up first hands the same touch to the paired weapon.
class ChargedWeapon : public ThrownWeapon, public Vantor::Control::IHold {
    VF_TYPE(ChargedWeapon, ThrownWeapon)
public:
    float targetDirectionCamLength = 0;  ///< Metres that the camera looks ahead along the aim.
    float chargeEmissionMin = 0;         ///< Particles a second, by the charge.
    float chargeEmissionMax = 0;

    Ref<AudioSource> soundAs;
    Ref<AudioSource> teleportAs;
    Ref<AudioClip> teleportAc;
    Ref<AudioClip> chargeAc;  ///< Rises for six seconds; a charge starts as far into it as it is full.
    Ref<AudioClip> shotAc;

    bool isActiveHold(Vec2 position) override { return NotePress(position); }
    void ActiveHold(Vec2 position) override;
    void DragHold(Vec2 position) override;
    void DeactiveHold(Vec2 position) override;

    void ActiveChargeEnergy();
    void DeactiveChargeEnergy();
    bool isChargeBullet() const { return charging_.IsRunning(); }
    void SetChargeEmissionRate(float charge);

    void SoundShot();
    void SoundTeleport();
    void PlaySoundCharge(float charge);
    void StopSoundCharge();

protected:
    /// The animation flag that is set while charging.
    virtual std::string_view ChargePose() const { return "isChargeBull"; }
    /// Sets the energy that the charge starts from, and whatever else a press does. The last aim is still set.
    virtual void BeginCharge() = 0;
    /// Every frame of charging, once the energy has grown.
    virtual void Charged() {}
    /// A release with an aim. The charge's sparks and sound are still on.
    virtual void Launch() = 0;
    /// The charge comes to nothing here: it was released without an aim, or goes to the pair.
    virtual void DropLoad() {}
    /// What the camera watches during the charge.
    virtual Node* ChargeCameraTarget() const { return CameraTarget(); }
    void Rest() override;
    void AimMoved() override;

    /// Stops the fighter and starts from its start energy.
    void BeginFreshCharge();
    void StopSparksAndSound();

private:
    Routine ChargeEnergy();
    void FullChargeEnergy();

    RoutineHandle charging_;
};

}  // namespace vf

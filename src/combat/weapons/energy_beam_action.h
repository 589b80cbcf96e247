#pragma once

#include "combat/weapons/aimed_weapon.h"
#include "combat/weapons/beam_caster.h"
#include "core/studio/control.h"

namespace vf {

class AudioClip;
class AudioSource;
class Explosion;

/// The reward for a full charge: a beam that the finger steers until the fighter's energy is burnt.
/// Lifting the finger does not stop it. When it ends, the paired weapon takes the next touch.
class EnergyBeamAction : public AimedWeapon, public BeamCaster, public Vantor::Control::IHold {
    VF_TYPE(EnergyBeamAction, AimedWeapon)
public:
    float beamSize = 1;              ///< Metres thick, at normal power.
    float beamRadiusColider = 0.5f;  ///< Metres around the beam that it hurts, at normal power.
    float beamConsumeEnergy = 50;    ///< Energy a real second.
    float timeHapticBeam = 0.1f;     ///< Real seconds between pulses.
    float angleDamageBeam = 10;      ///< Degrees of sweep that bring a tick forward, so that nobody slips through.

    Ref<Explosion> explosion;   ///< Set off at the beam's end on every tick. Optional.
    float explosionRadius = 1;  ///< Metres, at normal power.
    float explosionKof = 1;     ///< The explosion's share of the beam's damage and force.
    std::vector<std::string> explosionTags;

    Ref<AudioSource> soundAs;
    Ref<AudioClip> beamAc;

    void Deactive() override;

    bool isActiveHold(Vec2 position) override { return NotePress(position); }
    void ActiveHold(Vec2 position) override;
    void DragHold(Vec2 position) override;
    /// Counts only once the energy is gone.
    void DeactiveHold(Vec2 position) override;

    float beamPower() const { return Power(); }
    float GetBeamDamage() const;
    void CreateBeam() { MakeBeam(node(), beamSize * beamPower()); }
    void ActiveBeam();
    void DeActiveBeam();
    /// One marker for each body.
    std::vector<AimMarker*> GetOverlapCapsule(Vec3 from, Vec3 to, float radius) const;
    std::vector<AimMarker*> GetOverlapBox(Vec3 position, Vec3 halfExtents, Vec3 direction) const {
        return TargetsInBox(position, halfExtents, direction, layerMask);
    }

private:
    void Rest() override;
    void Destroyed() override;

    Routine BeamLive();
    void DamageTick(Vec3 start, Vec3 end);
    void BeamEndet();

    RoutineHandle firing_;
};

}  // namespace vf

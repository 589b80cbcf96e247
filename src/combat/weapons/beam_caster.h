#pragma once

#include "engine/scene/component.h"

namespace vf {

class AimMarker;
class Beam;
class Collider;
class MobParameter;

/// What the two weapons that fire a beam share: the beam's look, where it ends and how it dims the sky.
class BeamCaster {
public:
    Ref<Beam> beamOrigin;
    Ref<Beam> currentBeam;
    LayerMask beamLayer;           ///< What stops the beam.
    float maxBeamLength = 20;      ///< Metres.
    float timeDamageBeam = 0.1f;   ///< Real seconds between damage ticks.
    float beamWorldLight = 0.5f;   ///< The scene's light while it fires; 1 is full.
    float beamDamage = 1;          ///< A tick.
    float beamForceImpact = 0;     ///< Newtons a tick.
    bool isBeamRagdolMob = false;  ///< Every tick knocks its victims down.
    bool isBeamFollow = false;     ///< The beam is on.
    std::vector<Ref<MobParameter>> mobParameters;

    struct RayEnd {
        Vec3 point;
        bool isHit = false;
    };

    /// Where a ray stops, or runs out.
    static RayEnd GetRayHit(Vec3 position, Vec3 direction, float length, LayerMask layers);
    // Whether the list, or else `mobParameters`, holds the body. Both drop the destroyed entries.
    static bool isFindMobParameter(const MobParameter* body, std::vector<Ref<MobParameter>>& list);
    bool isFindMobParameter(const MobParameter* body) { return isFindMobParameter(body, mobParameters); }

protected:
    /// Counts frames up to a period. The frame that ticks is not counted.
    class TickTimer {
    public:
        bool Ticks(float seconds, float period) {
            const bool isDue = elapsed_ >= period;
            elapsed_ = isDue ? 0 : elapsed_ + seconds;
            return isDue;
        }

    private:
        float elapsed_ = 0;
    };

    ~BeamCaster() = default;

    /// Replaces the beam's look by a new one, still hidden.
    void MakeBeam(Node& parent, float size);
    void DestroyBeam();
    /// Dims the sky and lets the beam run, or the reverse.
    void SwitchBeam(bool isOn);
    void ShowBeam(Vec3 hands, Vec3 aim);
    void HideBeam();
    /// Lays the beam from the hands along the aim and returns its end.
    Vec3 StretchBeam(Vec3 hands, Vec3 aim);

    /// One marker for each prop, enemy or bullet.
    static std::vector<AimMarker*> TargetsAmong(std::vector<Collider*> colliders);
    /// Only half of `halfExtents` counts.
    static std::vector<AimMarker*> TargetsInBox(Vec3 position, Vec3 halfExtents, Vec3 direction, LayerMask layers);
};

}  // namespace vf

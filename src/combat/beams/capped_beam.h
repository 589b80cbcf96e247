#pragma once

#include "combat/beams/beam.h"

namespace vf {

class ParticleSystem;

/// A beam with a flash where it starts and a burst where it ends. Subclasses draw the shaft between them.
class CappedBeam : public Beam {
    VF_TYPE(CappedBeam, Beam)
public:
    Ref<Node> BeamGo;         ///< Carries the shaft's renderer.
    Ref<Node> FlashEffectGo;  ///< Optional.
    Ref<Node> HitEffectGo;    ///< Optional.
    float HitOffset = 0;      ///< Metres by which the burst lies beyond the end.

    using Beam::IsActiveFlash;
    using Beam::IsActiveHit;
    using Beam::Size;
    /// The scale of the flash, and 1 without one.
    float Size() const override;
    void IsActiveFlash(bool isActive) override;
    void IsActiveHit(bool isActive) override;

    void Initialize() override;
    void Active(Vec3 position1, Vec3 position2) override;
    void Deactive() override;
    void SetPositions(Vec3 position1, Vec3 position2) override;

protected:
    void ScaleEnds(float flashScale, float hitScale);
    virtual void FindShaft() = 0;
    virtual void PlaceShaft(Vec3 start, Vec3 end) = 0;

private:
    std::vector<Ref<ParticleSystem>> flashPs_;
    std::vector<Ref<ParticleSystem>> hitPs_;
};

}  // namespace vf

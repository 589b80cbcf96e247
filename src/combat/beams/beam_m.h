#pragma once

#include "combat/beams/capped_beam.h"

namespace vf {

/// A beam drawn as a row of hair-thin particles along z, which its material lays between the ends and swells.
class BeamM : public CappedBeam {
    VF_TYPE(BeamM, CappedBeam)
public:
    Color laserColor;
    float startLineSize = 1;  ///< The material's scale for a beam of size 1.

    using CappedBeam::Size;
    void Size(float size) override;

private:
    void FindShaft() override;
    void PlaceShaft(Vec3 start, Vec3 end) override;
    void AddParticles(float distance);

    Ref<ParticleSystem> laserPS_;
};

}  // namespace vf

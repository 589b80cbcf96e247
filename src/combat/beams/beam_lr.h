#pragma once

#include "combat/beams/capped_beam.h"

namespace vf {

class LineRenderer;

/// A beam drawn as one line, whose patterns repeat along it instead of stretching.
class BeamLr : public CappedBeam {
    VF_TYPE(BeamLr, CappedBeam)
public:
    float MainTextureLength = 1;   ///< Repeats a metre.
    float NoiseTextureLength = 1;  ///< Repeats a metre.
    Vec4 Length{1};                ///< Texture scales: xy of the main texture, zw of the noise.
    // The scale of each end's effect for a beam of size 1.
    float flashSizeKof = 1;
    float hitSizeKof = 1;

    using CappedBeam::Size;
    void Size(float size) override;

private:
    void FindShaft() override;
    void PlaceShaft(Vec3 start, Vec3 end) override;

    Ref<LineRenderer> laser_;
};

}  // namespace vf

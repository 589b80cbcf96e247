/*
 * Draws the shaft with particles whose material is told the ends, the distance and the scale.
 * PlaceShaft passes on the ends and rebuilds the row each time. The spacing comes from Size(),
 * which reads the flash's scale, so a new size reaches the row only at the next placement.
 */
#include "combat/beams/beam_m.h"

#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"
#include "engine/render/material.h"

namespace vf {
namespace {

constexpr float kHairWidth = 0.001f;

Color InEightBits(Color color) {
    const auto channel = [](float value) { return static_cast<float>(RoundToInt(Clamp01(value) * 255)) / 255; };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace

VF_DESCRIBE(BeamM) { VF_FIELDS(laserColor, startLineSize); }

void BeamM::Size(float size) {
    ScaleEnds(size, size);
    laserPS_->OwnMaterial().SetFloat("_Scale", startLineSize * size);
}

void BeamM::FindShaft() { laserPS_ = BeamGo->Get<ParticleSystem>(); }

void BeamM::PlaceShaft(Vec3 start, Vec3 end) {
    Material& material = laserPS_->OwnMaterial();
    material.SetVector("_StartPoint", Vec4(start, 0));
    material.SetVector("_EndPoint", Vec4(end, 0));
    material.SetFloat("_Distance", Distance(start, end));
    AddParticles(Distance(start, end));
}

void BeamM::AddParticles(float distance) {
    const float spacing = 2 * Size();
    // A beam that thins away to nothing would otherwise need particles without end.
    const float needed = spacing > 0 ? std::ceil(distance / spacing) : 0;
    // At size 0.5 the spacing is 1, so 5 metres need 5 particles and 5.2 metres need 6, as a part
    // of a step takes a whole particle. A beam that needs more than `maxParticles` gets just that
    // many.
    std::vector<Particle> particles(std::clamp(RoundToInt(needed), 0, laserPS_->maxParticles));
    for (std::size_t i = 0; i < particles.size(); ++i) {
        particles[i].position = kForward * (spacing * static_cast<float>(i));
        particles[i].size = {kHairWidth, kHairWidth, spacing};
        particles[i].color = InEightBits(laserColor);
    }
    laserPS_->Particles(std::move(particles));
}

}  // namespace vf

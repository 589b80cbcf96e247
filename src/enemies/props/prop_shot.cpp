/*
 * Draws the random spread of a shot and gives the feedback for it.
 */
#include "enemies/props/prop_shot.h"

#include "engine/effects/particle_system.h"
#include "engine/system/haptics.h"

namespace vf {

Vec3 AimShot(Vec3 from, Vec3 target, float offsetDistance) {
    const auto stray = [offsetDistance] { return Rng().Range(-1.0f, 1.0f) * offsetDistance; };
    // The stray shifts the target point, not the angle: 1 metre sideways at 10 metres turns the
    // shot by about 6 degrees.
    if (Rng().Range(0, 2) == 0) target += Vec3{stray(), stray(), stray()};
    return Normalized(target - from);
}

void AnnounceShot(ParticleSystem* effect) {
    Haptics::Play(HapticPreset::Light);
    if (effect) effect->Play();
}

}  // namespace vf

#pragma once

// What the gun and the thrown shield do alike.

#include "engine/base/math.h"

namespace vf {

class ParticleSystem;

/// The direction of a shot. Every other one, on average, strays by up to `offsetDistance` metres along each axis.
Vec3 AimShot(Vec3 from, Vec3 target, float offsetDistance);

/// The pulse and the effect, if there is one, of a shot.
void AnnounceShot(ParticleSystem* effect);

}  // namespace vf

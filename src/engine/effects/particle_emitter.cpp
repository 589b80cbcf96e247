/*
 * Draws the starting offset and direction of one particle; nodeRotation turns only cones and
 * boxes, while circles and spheres keep to the world's axes.
 */
#include "engine/effects/particle_emitter.h"

namespace vf {

ParticleEmitter::Launch ParticleEmitter::Draw(Random& random, float turn, Quat nodeRotation) const {
    const Vec2 around(std::cos(2 * kPi * turn), std::sin(2 * kPi * turn));
    // The square root spreads particles evenly over a full disc instead of crowding its centre.
    // With radius 2, fill 0.5 and a draw of 0.25, the reach is 2 * (1 - 0.5 * 0.5) = 1.5.
    const float reach = radius * (1 - fill * (1 - std::sqrt(random.Value())));
    const auto outward = [reach](Vec3 direction) { return Launch{direction * reach, direction}; };
    switch (shape) {
        case EmitterShape::Circle:
            return outward({around, 0});
        case EmitterShape::Ground:
            return outward({around.x, 0, around.y});
        case EmitterShape::Sphere:
            return outward(random.OnSphere());
        case EmitterShape::Cone: {
            const float tilt = angle * kDegToRad * std::sqrt(random.Value());
            return outward(nodeRotation * Vec3(around * std::sin(tilt), std::cos(tilt)));
        }
        case EmitterShape::Box: {
            const Vec3 spot{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
            return {nodeRotation * (spot * size), nodeRotation * kUp};
        }
    }
    return {};
}

}  // namespace vf

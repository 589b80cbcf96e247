// How a particle flies and looks at a given age.

#include "engine/effects/effect_stream.h"
#include "engine/effects/particle_system.h"
#include "engine/geometry/mesh.h"

namespace vf {
namespace {

// Below this drag the formulas without drag are used, because the others divide by it and would
// give 0 / 0 at zero.
constexpr float kLeastDrag = 0.01f;

/// How far one metre a second carries in this time against the drag.
float Coasted(float drag, float age) { return drag < kLeastDrag ? age : (1 - std::exp(-drag * age)) / drag; }

/// How far one metre a second squared carries in this time against the drag.
float Accelerated(float drag, float age) {
    // The integral of Coasted over the age, just as Coasted is the integral of the decaying speed.
    return drag < kLeastDrag ? age * age / 2 : (age - Coasted(drag, age)) / drag;
}

}  // namespace

// The lower bound keeps the scale usable as a divisor in EmitFlow.
float ParticleSystem::NodeScale() const { return std::max(std::abs(node().Scale().y), 1e-4f); }

Vec3 ParticleSystem::OriginOf(std::size_t anchor) const {
    // An index past the list or an empty reference falls back to the system's own node.
    const Node* origin = anchor < anchorNodes_.size() ? anchorNodes_[anchor].get() : nullptr;
    return (origin ? *origin : node()).DrawnPosition();
}

Vec3 ParticleSystem::PositionOf(const Particle& particle) const {
    const auto age = static_cast<float>(Now() - particle.birth);
    // Computed from the age alone, so the path doesn't depend on the frame rate. At speed 10 and
    // drag 2, a particle has gone 10 * 0.432 = 4.32 m after one second.
    const Vec3 offset =
        particle.position + particle.velocity * Coasted(drag, age) - kUp * gravity * Accelerated(drag, age);
    // In world space the origin and scale from birth hold; otherwise particles follow the node or
    // anchor as it is now.
    return worldSpace ? particle.origin + offset * particle.scale : OriginOf(particle.anchor) + offset * NodeScale();
}

Vec3 ParticleSystem::VelocityOf(const Particle& particle) const {
    const auto age = static_cast<float>(Now() - particle.birth);
    // The derivative of the offset in PositionOf, so both must change together. The scale is left
    // out, as only the direction is used.
    return particle.velocity * std::exp(-drag * age) - kUp * gravity * Coasted(drag, age);
}

Quat ParticleSystem::OrientationOf(const Particle& particle, const EffectStream& stream) const {
    switch (facing) {
        case ParticleFacing::Camera:
            return stream.view.rotation;
        case ParticleFacing::Velocity:
            return LookRotation(stream.view.rotation * kForward, VelocityOf(particle));
        case ParticleFacing::Ground:
            return AngleAxis(90, kRight);
        case ParticleFacing::Node:
            return node().DrawnRotation();
        case ParticleFacing::World:
            break;
    }
    return kNoRotation;
}

void ParticleSystem::BuildLayer(EffectStream& stream) const {
    const MeshData* cutout = shape ? &shape->Data() : nullptr;
    for (const Particle& particle : particles_) {
        const auto age = static_cast<float>(Now() - particle.birth);
        // Stays 0 for a particle with the default infinite lifetime, which then keeps the start of
        // its curves.
        const float life = age / particle.lifetime;
        Vec3 extent = particle.size * sizeOverLife.Evaluate(life) * (worldSpace ? particle.scale : NodeScale());
        // The height shrinks through zero and turns negative, which flips the shape: with flutter
        // 2, once every half second. The rotation serves here only as a phase, so particles with
        // different rotations flip at different moments.
        if (flutter > 0) extent.y *= std::cos(kPi * flutter * age + particle.rotation);
        // Applied before the orientation, so the shape rolls in its own plane whichever way it
        // faces.
        const Quat roll = AngleAxis(particle.rotation + particle.spin * age + stream.brush.turn, kForward);
        stream.AddShape(cutout, Compose(PositionOf(particle), OrientationOf(particle, stream) * roll, extent),
                        particle.color * colorOverLife.Evaluate(life));
    }
}

}  // namespace vf

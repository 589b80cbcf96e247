#pragma once

#include "engine/base/random.h"
#include "engine/data/declare.h"

namespace vf {

enum class EmitterShape {
    Circle,  ///< Upright, in the plane of the fight.
    Ground,  ///< A circle on the floor.
    Sphere,
    Cone,  ///< Opens along the node's forward axis.
    Box,   ///< Sends its particles up.
};
VF_ENUM(EmitterShape, Circle, Ground, Sphere, Cone, Box)

/// Where particles are born and which way they set off.
struct ParticleEmitter {
    struct Launch {
        Vec3 offset;
        Vec3 direction;
    };

    EmitterShape shape = EmitterShape::Circle;
    float radius = 0;
    float fill = 0;    ///< 0 keeps to the rim, 1 uses all the inside.
    float angle = 25;  ///< Degrees between a cone's axis and its side.
    Vec3 size{1};      ///< Half-extents of a box.

    /// `turn` is the place around a circle, as a fraction of it.
    Launch Draw(Random& random, float turn, Quat nodeRotation) const;

    VF_RECORD(shape, radius, fill, angle, size)
};

}  // namespace vf

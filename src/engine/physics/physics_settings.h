#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/data/asset.h"
#include "engine/scene/layers.h"

namespace vf {

/// Which layers touch each other. In data: a map from a layer to its partners; naming a pair once is enough.
struct LayerMatrix {
    std::array<LayerMask, 32> partners;
};

void ReadValue(const Value& value, Loader& loader, LayerMatrix& matrix);

/// data/settings/physics.yaml.
class PhysicsSettings : public Asset {
    VF_TYPE(PhysicsSettings, Asset)
public:
    Vec3 gravity;  ///< Metres per second squared, until a level sets its own.
    LayerMatrix collides;
};

}  // namespace vf

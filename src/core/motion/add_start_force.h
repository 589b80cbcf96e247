#pragma once

#include "core/studio/ranges.h"
#include "engine/scene/component.h"

namespace vf {

class RigidBody;

/// Gives a body one random shove when it appears, to scatter fragments and loot.
class AddStartForce : public Component {
    VF_TYPE(AddStartForce, Component)
public:
    Ref<RigidBody> rb;
    Vantor::FloatRange startForce;  ///< Newtons, for one physics step.
    Vantor::Vector3Range forceDirection;

private:
    void Started() override;
};

}  // namespace vf

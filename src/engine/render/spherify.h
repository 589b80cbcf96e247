#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Blows the meshes at and below its node up into a ball, while it is switched on.
class Spherify : public Component {
    VF_TYPE(Spherify, Component)
public:
    float factor = 0;      ///< From 0, no change, to 1, a full ball.
    float radius = 0.55f;  ///< Metres, before the centre's scale. What lies further out keeps its shape.
    Ref<Node> center;      ///< None is this node.

    /// The centre in the world, and the radius.
    Vec4 Ball() const;

private:
    void SwitchedOn() override;
};

}  // namespace vf

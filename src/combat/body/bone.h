#pragma once

#include "engine/scene/component.h"

namespace vf {

class RigidBody;

/// One limb of a ragdoll: the node that is drawn and can fall, and the node of the hidden skeleton that it follows.
class Bone : public Component {
    VF_TYPE(Bone, Component)
public:
    Ref<Node> ragdolT;
    Ref<Node> animT;
    Ref<RigidBody> boneRb;
    /// The ragdoll switch leaves its body as it is. A kinematic limb below a falling one is dragged along and drags
    /// back, which thrashes the figure: pin it by the hips.
    bool isLock = false;
};

}  // namespace vf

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
    bool isLock = false;  ///< The ragdoll switch leaves its body as it is.
};

}  // namespace vf

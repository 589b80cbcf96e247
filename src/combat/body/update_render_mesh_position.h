#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Keeps a mesh with a bone that is not its parent, so that it goes wherever a ragdoll is thrown.
class UpdateRenderMeshPosition : public Component {
    VF_TYPE(UpdateRenderMeshPosition, Component)
public:
    Ref<Node> followT;
    Vec3 offset;
    Vec3 direction = kForward;  ///< Its own forward, as the bone sees it.

    /// Takes `offset` and `direction` from where the two stand now.
    void GetOffset();

private:
    void FrameStep() override;
};

}  // namespace vf

#pragma once

#include "engine/scene/component.h"

namespace vf {

class Camera;

/// Keeps a second camera looking exactly as another does, for drawing one layer over the rest.
class CameraFollow : public Component {
    VF_TYPE(CameraFollow, Component)
public:
    Ref<Camera> camera;
    Ref<Node> followT;
    Ref<Camera> followCamera;

private:
    void LateStep() override;
};

}  // namespace vf

#pragma once

#include "engine/scene/component.h"

namespace vf {

class Camera;

/// Marks where a camera stood when play began, as a point of reference while laying out a scene.
class MatchEditorCamera : public Component {
    VF_TYPE(MatchEditorCamera, Component)
public:
    Ref<Camera> myCamera;
    bool matchCameraDurringPlay = true;
    Ref<Node> targetTransform;

private:
    void Started() override;
};

}  // namespace vf

#pragma once

#include "engine/scene/component.h"

namespace vf {

class Camera;

/// Draws a trail under the finger. Bind a joystick's events to its two operations.
class FingerTrail : public Component {
    VF_TYPE(FingerTrail, Component)
public:
    Ref<Camera> camera;
    Ref<Node> trailGo;
    float distance = 5;  ///< Metres in front of the camera.

    bool IsActive() const { return trailGo->IsActiveSelf(); }
    void IsActive(bool isActive) { trailGo->SetActive(isActive); }
    void SetPosition(Vec2 screenPoint);
};

}  // namespace vf

#pragma once

#include "engine/scene/component.h"

namespace vf {

class CameraManager;
class IEnemy;
class UiRect;

/// Points from the screen's edge at every living enemy that is out of view.
class UITargetManager : public Component {
    VF_TYPE(UITargetManager, Component)
public:
    std::vector<Ref<UiRect>> targetUnits;  ///< One per enemy of the level, in order, drawn pointing up.
    Ref<UiRect> canvasRt;
    float OutOfSightOffset = 20;  ///< Canvas units between a marker's pivot and the border.

    float outOfSightOffest() const { return OutOfSightOffset; }
    bool IsActive() const { return node().IsActiveSelf(); }
    void IsActive(bool isActive) { node().SetActive(isActive); }

    /// Where the line from the screen's centre towards a point meets the inset border, in pixels.
    Vec2 EdgePoint(Vec2 screenPoint) const;

private:
    void Started() override;
    void FrameStep() override;
    void UpdateMarker(UiRect& marker, IEnemy* enemy) const;
    void PointAt(UiRect& marker, Vec3 target) const;

    Ref<CameraManager> cameraManager_;
};

}  // namespace vf

#pragma once

#include "engine/scene/component.h"

namespace vf {

class Image;
class Texture;
class UiRect;

/// A reticle on the canvas that can be moved and widened.
class AimUIManager : public Component {
    VF_TYPE(AimUIManager, Component)
public:
    Ref<Node> aimGo;
    Ref<UiRect> aimRt;
    Ref<Image> iconIm;
    // Its side in canvas units.
    int maxRange = 0;
    int minRange = 0;

    bool IsActive() const;
    /// Showing it starts it at its smallest.
    void IsActive(bool isActive);
    /// From 0, the smallest, to 1.
    void Range(float range);
    Vec2 AimPose() const;
    void AimPose(Vec2 anchoredPosition);
    void SetIcom(Texture* icon);
    void SetPose(Vec2 anchoredPosition) { AimPose(anchoredPosition); }
};

}  // namespace vf

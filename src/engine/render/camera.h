#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace vf {

class RenderTexture;

/// What a camera draws behind the scene. `Keep` lays its picture over the main camera's.
enum class Background { Sky, Plain, Keep };
VF_ENUM(Background, Sky, Plain, Keep)

/// Looks along its node's forward axis. Its conversions need no OpenGL. A screen point is in pixels
/// and a viewport point in 0..1, both from the bottom left; their z is the depth in metres.
class Camera : public Component, public Lens {
    VF_TYPE(Camera, Component)
public:
    LayerMask cullingMask = LayerMask::All();
    Background background = Background::Sky;
    Color backgroundColor = Color::Hex(0x1B1040);  ///< Also stands in for a missing sky.
    int order = 0;                                 ///< Cameras draw from the lowest up.
    Ref<RenderTexture> targetTexture;              ///< None draws to the screen.

    /// The first camera that draws to the screen; none when there is no such camera.
    static Camera* Main();

    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    /// From where the camera is drawn, so that what is pinned to a screen point does not judder.
    View GetView() const;

    Vec3 WorldToViewportPoint(Vec3 point) const { return GetView().WorldToViewport(point); }
    Vec3 ViewportToWorldPoint(Vec3 point) const { return GetView().ViewportToWorld(point); }
    Vec3 WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(PixelSize(), 1); }
    Vec3 ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(point / Vec3(PixelSize(), 1)); }

private:
    void SwitchedOn() override;
    void SwitchedOff() override;
};

}  // namespace vf

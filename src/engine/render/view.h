#pragma once

#include "engine/geometry/bounding_sphere.h"
#include "engine/render/pixel_size.h"

namespace vf {

/// What a camera sees of the world, whatever the picture's size.
struct Lens {
    float fieldOfView = 60;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Metres from the middle of the picture to its top.
    float nearClip = 0.3f;       ///< Metres.
    float farClip = 1000;        ///< Metres.
};

/// The world as seen from one place. A viewport point runs from 0 to 1 across the picture, from its
/// bottom left; its z is the distance in metres along the direction of view.
struct View {
    View() = default;
    View(Vec3 eye, Quat rotation, const Lens& viewLens, IVec2 pixels);

    Lens lens;
    IVec2 size{1};
    Vec3 position;
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    Mat4 worldToCamera;
    Mat4 projection;
    Mat4 viewProjection;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    bool Sees(const BoundingSphere& sphere) const;
    /// How large the sphere looks.
    float PixelsAcross(const BoundingSphere& sphere) const;

private:
    /// Half the picture's width and height in metres, at a distance.
    Vec2 HalfExtent(float depth) const { return lens.orthographic ? extent_ : extent_ * depth; }

    Vec2 extent_{1};
};

}  // namespace vf

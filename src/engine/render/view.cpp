/*
 * Turns a camera's place, rotation and lens into matrices, and tells where points fall in the
 * picture and whether and how large spheres show. The methods work from a position relative to the
 * camera and from half the picture's extent at that depth, which grows with depth only in
 * perspective.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace vf {

View::View(Vec3 eye, Quat rotation, const Lens& viewLens, IVec2 pixels)
    : lens(viewLens),
      size(glm::max(pixels, IVec2(1))),
      position(eye),
      right(rotation * kRight),
      up(rotation * kUp),
      forward(rotation * kForward),
      worldToCamera(Compose(Inverse(rotation) * -eye, Inverse(rotation), Vec3(1))) {
    // The size was raised to at least 1 by 1 above, so an empty picture does not divide by zero.
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const float angle = Clamp(lens.fieldOfView, 0.01f, 179) * kDegToRad;
    // Metres when orthographic, metres per metre of depth in perspective: 60 degrees at 200 by 100
    // pixels give 1.155 across and 0.577 up.
    extent_ = Vec2(aspect, 1) * (lens.orthographic ? lens.orthographicSize : std::tan(angle / 2));
    projection = lens.orthographic
                     ? glm::orthoLH_NO(-extent_.x, extent_.x, -extent_.y, extent_.y, lens.nearClip, lens.farClip)
                     : glm::perspectiveLH_NO(angle, aspect, lens.nearClip, lens.farClip);
    viewProjection = projection * worldToCamera;
}

Vec3 View::WorldToViewport(Vec3 point) const {
    const Vec3 local = worldToCamera * Vec4(point, 1);
    const Vec2 half = HalfExtent(local.z);
    // At the eye's own depth a perspective picture has no extent, so the point counts as the
    // middle.
    return {IsZero(half) ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 View::ViewportToWorld(Vec3 point) const {
    const Vec2 across = (Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z);
    return position + right * across.x + up * across.y + forward * point.z;
}

bool View::Sees(const BoundingSphere& sphere) const {
    const Vec3 local = worldToCamera * Vec4(sphere.center, 1);
    if (local.z + sphere.radius < lens.nearClip || local.z - sphere.radius > lens.farClip) return false;
    // The sides of a perspective view slant, so a ball reaches further across them than its radius.
    const Vec2 slant = lens.orthographic ? Vec2(1) : glm::sqrt(extent_ * extent_ + 1.0f);
    const Vec2 limit = HalfExtent(local.z) + slant * sphere.radius;
    return std::abs(local.x) <= limit.x && std::abs(local.y) <= limit.y;
}

float View::PixelsAcross(const BoundingSphere& sphere) const {
    // Held at the near plane, so that a ball beside or behind the eye gets no negative or endless
    // size. The result is a diameter: radius 1 at orthographic size 5 covers 216 of 1080 pixels.
    const float depth = std::max(Dot(sphere.center - position, forward), lens.nearClip);
    return static_cast<float>(size.y) * sphere.radius / HalfExtent(depth).y;
}

}  // namespace vf

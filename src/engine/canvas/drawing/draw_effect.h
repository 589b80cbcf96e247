#pragma once

#include <optional>

#include "engine/canvas/area.h"

namespace vf {

/// What an element inherits from its ancestors when it is drawn.
struct DrawState {
    /// The rounded rectangle of the nearest mask.
    struct Window {
        Mat4 fromWorld{1};
        Area area;
        float radius = 0;
    };

    Color tint;
    Mat4 warp{1};  ///< Moves the picture in the world without moving the nodes.
    std::optional<Window> window;
    std::optional<Area> bounds;  ///< World box of all the masks together.
};

/// Leads back from the world to a node's plane, even if the node is scaled to no depth.
inline Mat4 InverseOnPlane(Mat4 toWorld) {
    toWorld[2] = Vec4(Cross(Vec3(toWorld[0]), Vec3(toWorld[1])), 0);
    return glm::inverse(toWorld);
}

/// Lets a component change how its node and everything below it is drawn.
class DrawEffect {
public:
    virtual ~DrawEffect() = default;

    /// `area` is the node's rectangle in its own space, and `toWorld` leads out of that space.
    virtual void Affect(DrawState& state, const Area& area, const Mat4& toWorld) const = 0;
};

}  // namespace vf

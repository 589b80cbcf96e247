/*
 * Drives the arrow's sprite and node, and offers each property to bindings as a getter and a
 * setter. Length and Size write to the same sprite size, so their order matters, while Scale acts
 * on the whole node.
 */
#include "combat/aim/direction_arrow.h"

#include "engine/data/describe.h"
#include "engine/effects/sprite_renderer.h"

namespace vf {

VF_DESCRIBE(DirectionArrow) {
    VF_FIELDS(iconSr);
    type.Operation<float, void>("Length", &Self::Length);
    type.Operation<float, void>("Size", &Self::Size);
    type.Operation<float, void>("Scale", &Self::Scale);
    type.Operation<bool, void>("IsActive", &Self::IsActive);
    type.Operation<Vec3, void>("Position", &Self::Position);
    type.Operation<Vec3, void>("Direction", &Self::Direction);
    type.Operation<vf::Color, void>("Color", &Self::Color);
}

void DirectionArrow::Length(float length) { iconSr->size.y = length_ = length; }

void DirectionArrow::Size(float size) {
    size_ = size;
    // Overwrites the length too: Size(2) and then Length(5) gives a sprite 2 wide and 5 long, the
    // other order one of 2 by 2.
    iconSr->size = Vec2(size);
}

void DirectionArrow::Scale(float scale) {
    scale_ = scale;
    node().LocalScale(Vec3(scale));
}

Color DirectionArrow::Color() const { return iconSr->color; }

// Inside the class `Color` finds these methods, so the parameter's type needs its namespace.
void DirectionArrow::Color(vf::Color color) { iconSr->color = color; }

}  // namespace vf

/*
 * Works out rectangles from anchors and sizes up the parent chain, and moves nodes to match.
 * `placed_` remembers where a node was last put, so a move made elsewhere since then counts into
 * the anchored position. World and screen queries place the ancestors first, because each
 * placement depends on the ones above it.
 */
#include "engine/canvas/ui_rect.h"

#include "engine/canvas/canvas.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(UiRect) {
    VF_FIELDS(anchor, pivot);
    type.Property("anchorPoint", &UiRect::AnchorPoint, &UiRect::AnchorPoint);
    type.Property("position", &UiRect::AnchoredPosition, &UiRect::AnchoredPosition);
    type.Property("size", &UiRect::SizeDelta, &UiRect::SizeDelta);
}

Area UiRect::AreaOf(const Node& node) {
    const auto* rect = node.GetInParents<UiRect>();
    return rect ? rect->AreaIn(rect->ParentArea()) : Area{};
}

Area UiRect::ScreenAreaOf(const Node& node) {
    if (auto* rect = node.GetInParents<UiRect>()) rect->PlaceWithAncestors();
    return AreaOf(node).Transformed(node.Matrix());
}

bool UiRect::Covers(const Node& node, Vec2 point, float margin) {
    // A zero scale has no inverse that could bring the point into the node's space.
    if (node.Scale().x == 0 || node.Scale().y == 0) return false;
    return AreaOf(node).Grown(margin).Contains(Vec2(node.InverseTransformPoint({point, 0})));
}

void UiRect::AnchoredPosition(Vec2 position) {
    position_ = position;
    // Without a last placement the drift is zero, so the new position counts alone.
    placed_.reset();
    if (node().IsActive()) PlaceIn(ParentArea());
}

void UiRect::OffsetMin(Vec2 offset) {
    // With a width of 100, a pivot share of 0.5 and a shift of 10, the width becomes 90 and the
    // pivot moves by 5, so the right edge stays put.
    const Vec2 shift = offset - OffsetMin();
    size_ -= shift;
    AnchoredPosition(AnchoredPosition() + shift * (1.0f - pivot.share));
}

Vec3 UiRect::Position() {
    PlaceWithAncestors();
    return node().Position();
}

void UiRect::Position(Vec3 position) {
    PlaceWithAncestors();
    node().Position(position);
}

Area UiRect::PlaceIn(const Area& parent) {
    if (IsCanvasRoot()) return AreaIn({});
    // Takes in the drift before `placed_` is overwritten, or the move would be lost.
    position_ = AnchoredPosition();
    placed_ = parent.At(glm::mix(anchor.min, anchor.max, pivot.share)) + position_;
    node().LocalPosition({*placed_, 0});
    return AreaIn(parent);
}

void UiRect::Created() { PlaceIn(ParentArea()); }

Vec2 UiRect::Drift() const { return placed_ ? Vec2(node().LocalPosition()) - *placed_ : Vec2(); }

bool UiRect::IsCanvasRoot() const { return node().Get(Canvas::StaticType()) != nullptr; }

Area UiRect::ParentArea() const { return node().Parent() && !IsCanvasRoot() ? AreaOf(*node().Parent()) : Area{}; }

Area UiRect::AreaIn(const Area& parent) const {
    const Vec2 size = SizeIn(parent);
    return {-size * pivot.share, size * (1.0f - pivot.share)};
}

void UiRect::PlaceWithAncestors() {
    const Node* parent = node().Parent();
    if (auto* above = parent ? parent->GetInParents<UiRect>() : nullptr) above->PlaceWithAncestors();
    PlaceIn(ParentArea());
}

}  // namespace vf

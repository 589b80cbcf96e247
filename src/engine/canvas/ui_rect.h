#pragma once

#include <optional>

#include "engine/canvas/anchor.h"
#include "engine/canvas/area.h"
#include "engine/scene/component.h"

namespace vf {

/// Gives its node a rectangle on a canvas, anchored to the parent's, and keeps the node on the rectangle's pivot.
/// A node without one shares its parent's rectangle. Lengths are canvas units, y up.
class UiRect : public Component {
    VF_TYPE(UiRect, Component)
public:
    Anchor anchor;
    Alignment pivot;  ///< The point that `position` places, and about which the node turns and scales.

    /// The rectangle of any node on a canvas, in that node's own space.
    static Area AreaOf(const Node& node);
    /// The upright box around that rectangle. On a screen canvas this is in pixels.
    static Area ScreenAreaOf(const Node& node);
    /// Whether a screen point lies in a node's rectangle, widened by `margin` canvas units.
    static bool Covers(const Node& node, Vec2 point, float margin = 0);

    /// The anchor as a single point, which unlike a span an animation can move.
    Vec2 AnchorPoint() const { return anchor.min; }
    void AnchorPoint(Vec2 share) { anchor = Anchor::At(share); }
    /// From the anchor to the pivot. Data calls it `position`.
    Vec2 AnchoredPosition() const { return position_ + Drift(); }
    void AnchoredPosition(Vec2 position);
    /// What it adds to its anchor's span, which for a point anchor is the whole size. Data calls it `size`.
    Vec2 SizeDelta() const { return size_; }
    void SizeDelta(Vec2 size) { size_ = size; }

    Vec2 Size() const { return SizeIn(ParentArea()); }
    void Size(Vec2 size) { size_ += size - Size(); }
    float Width() const { return Size().x; }
    void Width(float width) { size_.x += width - Width(); }
    float Height() const { return Size().y; }
    void Height(float height) { size_.y += height - Height(); }

    /// From the anchor's bottom left corner to the rectangle's. Setting it leaves the opposite corner in place.
    Vec2 OffsetMin() const { return AnchoredPosition() - size_ * pivot.share; }
    void OffsetMin(Vec2 offset);

    /// The pivot in the world, which on a screen canvas means in pixels.
    Vec3 Position();
    void Position(Vec3 position);

    /// Moves the node to where the anchors put it in `parent`, and returns the rectangle in its own space.
    /// The canvas does this for every active rectangle at the end of a frame.
    Area PlaceIn(const Area& parent);

private:
    void Created() override;
    void ParentChanged() override { placed_.reset(); }

    /// How far someone has moved the node since it was placed. That counts as a change of the anchored position.
    Vec2 Drift() const;
    bool IsCanvasRoot() const;
    Area ParentArea() const;
    Vec2 SizeIn(const Area& parent) const { return size_ + parent.Size() * (anchor.max - anchor.min); }
    Area AreaIn(const Area& parent) const;
    void PlaceWithAncestors();

    Vec2 position_;
    Vec2 size_;
    std::optional<Vec2> placed_;
};

}  // namespace vf

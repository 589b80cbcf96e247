/*
 * Lays out a canvas tree in a fixed order: FitScreen sizes the root of a screen canvas, Arrange
 * runs the layouts from the leaves up, and Place then hands areas from the root down. Arrange and
 * Place both skip inactive children and nested canvases.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/layout/layout.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

void Arrange(const Node& node);

void ArrangeChildren(const Node& node) {
    for (const auto& child : node.Children()) {
        if (IsShownWithParent(*child)) Arrange(*child);
    }
}

/// Children come first, since a layout needs their sizes, and again afterwards, since it may have changed them.
void Arrange(const Node& node) {
    ArrangeChildren(node);
    auto* layout = static_cast<Layout*>(node.Get(Layout::StaticType()));
    if (!layout || !layout->IsOn()) return;
    layout->Arrange();
    ArrangeChildren(node);
}

void Place(const Node& node, Area area) {
    // A node without a UiRect passes its parent's area on to its children unchanged.
    if (auto* rect = static_cast<UiRect*>(node.Get(UiRect::StaticType()))) area = rect->PlaceIn(area);
    for (const auto& child : node.Children()) {
        if (IsShownWithParent(*child)) Place(*child, area);
    }
}

}  // namespace

VF_DESCRIBE(Canvas) { VF_FIELDS(space, order, faceCamera); }

float Canvas::ScaleFactor() const {
    const Vec2 fits = glm::max(world().ScreenSize(), 1.0f) / kReferenceSize;
    // The smaller ratio lets the whole reference size fit: a 1080 x 2400 screen gives 1 and 1.25,
    // hence 1, and the canvas becomes 1080 x 2400 units.
    return std::min(fits.x, fits.y);
}

void Canvas::LayOut() {
    FitScreen();
    Arrange(node());
    Place(node(), {});
}

void Canvas::Validate(const Value& source) const {
    if (!node().Get<UiRect>()) source.Fail("a canvas needs a UiRect beside it");
}

void Canvas::SwitchedOn() { world().Get<CanvasSystem>().Add(*this); }

void Canvas::SwitchedOff() { world().Get<CanvasSystem>().Remove(*this); }

void Canvas::FitScreen() {
    if (space != CanvasSpace::Screen) return;
    // Dividing the inherited scale out keeps a scaled parent from changing the pixels per unit.
    const Vec3 inherited = node().Parent() ? node().Parent()->Scale() : Vec3(1);
    node().Get<UiRect>()->SizeDelta(world().ScreenSize() / ScaleFactor());
    node().Position({world().ScreenSize() * 0.5f, 0});
    node().Rotation(kNoRotation);
    node().LocalScale(ScaleFactor() / inherited);
}

bool IsShownWithParent(const Node& child) { return child.IsActive() && !child.Get(Canvas::StaticType()); }

}  // namespace vf

/*
 * Gives the layouts their shared steps: collect the active children, measure the room, resize the
 * node and place each child.
 */
#include "engine/canvas/layout/layout.h"

#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(Layout) { VF_FIELDS(padding); }

std::vector<UiRect*> Layout::Items() const {
    std::vector<UiRect*> items;
    for (const auto& child : node().Children()) {
        auto* rect = child->Get<UiRect>();
        if (rect && child->IsActive()) items.push_back(rect);
    }
    return items;
}

Area Layout::Room() const { return {padding, UiRect::AreaOf(node()).Size() - padding}; }

void Layout::FitAround(float length, int axis) const {
    // Validate demands the UiRect that is dereferenced here.
    UiRect& rect = *node().Get<UiRect>();
    Vec2 size = rect.Size();
    size[axis] = length + 2 * padding[axis];
    rect.Size(size);
}

void Layout::Put(UiRect& item, const Area& slot) {
    // Anchoring to the bottom left corner matches the origin of Room. The position is that of the
    // pivot, so it is taken at the pivot's share of the slot.
    item.anchor = Anchor::At({0, 0});
    item.SizeDelta(slot.Size());
    item.AnchoredPosition(slot.At(item.pivot.share));
}

void Layout::Validate(const Value& source) const {
    if (!node().Get<UiRect>()) source.Fail("a layout needs a UiRect beside it");
}

}  // namespace vf

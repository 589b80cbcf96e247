/*
 * Measures the children along one axis, fits the node if asked, then walks a cursor through the
 * room to place them.
 */
#include "engine/canvas/layout/stack_layout.h"

#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(StackLayout) { VF_FIELDS(direction, spacing, align, share, stretch, fit); }

void StackLayout::Arrange() {
    const int along = direction == Direction::Horizontal ? 0 : 1;
    const int across = 1 - along;
    std::vector<UiRect*> items = Items();
    // The cursor moves upwards, so the last child goes first to leave the first one on top.
    if (direction == Direction::Vertical) std::ranges::reverse(items);

    const auto count = static_cast<float>(items.size());
    const float gaps = spacing * std::max(count - 1, 0.0f);
    float length = gaps;
    for (const UiRect* item : items) length += item->Size()[along];
    if (fit) FitAround(length, along);

    const Area room = Room();
    float next = room.min[along] + (share ? 0 : (room.Size()[along] - length) * align.share[along]);
    for (UiRect* item : items) {
        Vec2 size = item->Size();
        // Three children in a room of 320 with gaps of 10 get (320 - 20) / 3 = 100 each.
        if (share) size[along] = (room.Size()[along] - gaps) / count;
        if (stretch) size[across] = room.Size()[across];
        Vec2 corner = room.min + (room.Size() - size) * align.share;
        corner[along] = next;
        Put(*item, {corner, corner + size});
        next += size[along] + spacing;
    }
}

}  // namespace vf

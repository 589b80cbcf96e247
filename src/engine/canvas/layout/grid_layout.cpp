/*
 * Places equal cells in rows from the top left and aligns the whole block in the room. The node is
 * resized before the room is read, since the room follows its size.
 */
#include "engine/canvas/layout/grid_layout.h"

#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(GridLayout) { VF_FIELDS(cellSize, spacing, columns, align, fit); }

void GridLayout::Arrange() {
    const std::vector<UiRect*> items = Items();
    const int count = static_cast<int>(items.size());
    const int perRow = ColumnsFor(count);
    const Vec2 pitch = cellSize + spacing;
    // Rows round up: 7 items in 3 columns take (7 + 2) / 3 = 3. With no items the height would be
    // minus the spacing, hence the clamp.
    const Vec2 block = glm::max(Vec2(perRow, (count + perRow - 1) / perRow) * pitch - spacing, 0.0f);
    if (fit) FitAround(block.y, 1);

    const Area room = Room();
    const Vec2 first = room.min + (room.Size() - block) * align.share + Vec2(0, block.y - cellSize.y);
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = first + Vec2(i % perRow, -(i / perRow)) * pitch;
        Put(*items[i], {corner, corner + cellSize});
    }
}

int GridLayout::ColumnsFor(int itemCount) const {
    // The half unit keeps rounding from costing a column in a room that is exactly wide enough.
    const float fitting = (Room().Size().x + spacing.x + 0.5f) / std::max(cellSize.x + spacing.x, 1.0f);
    return std::max(std::min(columns > 0 ? columns : static_cast<int>(fitting), itemCount), 1);
}

}  // namespace vf

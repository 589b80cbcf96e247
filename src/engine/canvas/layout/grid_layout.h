#pragma once

#include "engine/canvas/anchor.h"
#include "engine/canvas/layout/layout.h"

namespace vf {

/// Puts the children that have a UiRect into equal cells, row by row from the top left.
class GridLayout : public Layout {
    VF_TYPE(GridLayout, Layout)
public:
    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 0;  ///< 0 takes as many as fit.
    Alignment align;
    bool fit = false;  ///< The node takes the height of its rows.

    void Arrange() override;

private:
    int ColumnsFor(int itemCount) const;
};

}  // namespace vf

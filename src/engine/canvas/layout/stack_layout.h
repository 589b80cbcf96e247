#pragma once

#include "engine/canvas/anchor.h"
#include "engine/canvas/layout/layout.h"

namespace vf {

/// Lines up the children that have a UiRect, from left to right or from top to bottom.
class StackLayout : public Layout {
    VF_TYPE(StackLayout, Layout)
public:
    Direction direction = Direction::Horizontal;
    float spacing = 0;  ///< Canvas units between neighbours.
    Alignment align;
    bool share = false;    ///< The children get equal parts of the length instead of keeping their own.
    bool stretch = false;  ///< The children get the whole breadth.
    bool fit = false;      ///< The node takes the length of its children.

    void Arrange() override;
};

}  // namespace vf

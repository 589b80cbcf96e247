#pragma once

#include "engine/canvas/area.h"
#include "engine/scene/component.h"

namespace vf {

class UiRect;

enum class Direction { Horizontal, Vertical };
VF_ENUM(Direction, Horizontal, Vertical)

/// Sets rectangles by a rule instead of by hand. The canvas runs it every frame; a node has at most one.
class Layout : public Component {
    VF_TYPE(Layout, Component)
public:
    Vec2 padding;  ///< Canvas units kept free at the left and right, and at the top and bottom.

    virtual void Arrange() = 0;

protected:
    /// The rectangles of the active children, in order.
    std::vector<UiRect*> Items() const;
    /// The node's rectangle without the padding, measured from its bottom left corner.
    Area Room() const;
    /// Resizes the node along one axis (0 is x) to hold this much content and the padding.
    void FitAround(float length, int axis) const;
    /// Gives a child a part of the room.
    static void Put(UiRect& item, const Area& slot);

private:
    void Validate(const Value& source) const override;
};

}  // namespace vf

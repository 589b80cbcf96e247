#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace vf {

class Node;

/// One touch, in screen pixels from the bottom left.
struct Pointer {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;        ///< Since the last event.
    double pressTime;  ///< Real seconds: the earliest moment at which the finger may have come down.
};

/// Lets a component on a screen canvas answer the touches that land in its node's rectangle, or on a blocking element
/// below that node. The node keeps a touch until it ends, and ignores other fingers meanwhile.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const Pointer&) {}
    /// Every move, wherever it leads.
    virtual void OnPointerDrag(const Pointer&) {}
    /// The touch has ended, was cancelled, or has passed to a scroll view.
    virtual void OnPointerUp(const Pointer&) {}
    /// After OnPointerUp, if the finger was lifted over the same node.
    virtual void OnPointerClick(const Pointer&) {}

    /// Canvas units around the rectangle that still count as inside.
    virtual float TouchMargin() const { return 0; }
    /// A handler that says yes keeps a moving touch from the scroll view around it.
    virtual bool NeedsDrags() const { return false; }
};

/// The handlers on a node that are switched on.
std::vector<Ref<PointerHandler>> ActiveHandlersOf(const Node& node);

}  // namespace vf

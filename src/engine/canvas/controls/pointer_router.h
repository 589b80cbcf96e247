#pragma once

#include <map>

#include "engine/canvas/controls/pointer_handler.h"

namespace vf {

class CanvasSystem;
struct PointerEvent;

/// Follows each touch from the node that it landed on to its end, and tells that node's handlers.
class PointerRouter {
public:
    explicit PointerRouter(const CanvasSystem& canvases) : canvases_(canvases) {}

    void Route(const PointerEvent& event);

private:
    struct Touch {
        Ref<Node> holder;
        Pointer pointer;

        void Tell(void (PointerHandler::*message)(const Pointer&)) const;
    };

    void Press(const PointerEvent& event);
    void Drag(Touch& touch);
    void Release(const Touch& touch, bool mayClick) const;
    bool IsHeld(const Node* node) const;

    const CanvasSystem& canvases_;
    std::map<int, Touch> touches_;
};

}  // namespace vf

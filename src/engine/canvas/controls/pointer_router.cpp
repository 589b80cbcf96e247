#include "engine/canvas/controls/pointer_router.h"

#include "engine/canvas/canvas_system.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/guarded.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

/// Share of the screen's height that a finger may wander on a button before it scrolls the list around it.
constexpr float kScrollThreshold = 0.012f;

/// The node itself or its nearest ancestor with a handler that needs drags.
Node* DragTakerFrom(Node* node) {
    const auto needsDrags = [](const Ref<PointerHandler>& handler) { return handler->NeedsDrags(); };
    while (node && std::ranges::none_of(ActiveHandlersOf(*node), needsDrags)) node = node->Parent();
    return node;
}

}  // namespace

void PointerRouter::Touch::Tell(void (PointerHandler::*message)(const Pointer&)) const {
    if (!holder) return;
    for (const Ref<PointerHandler>& handler : ActiveHandlersOf(*holder)) {
        Guarded(holder, [&] { (*handler.*message)(pointer); });
    }
}

void PointerRouter::Route(const PointerEvent& event) {
    if (event.phase == PointerPhase::Down) return Press(event);
    const auto found = touches_.find(event.id);
    if (found == touches_.end()) return;

    Pointer& pointer = found->second.pointer;
    pointer.delta = event.position - pointer.position;
    pointer.position = event.position;
    if (event.phase == PointerPhase::Move) {
        Drag(found->second);
    } else {
        Release(touches_.extract(found).mapped(), event.phase == PointerPhase::Up);
    }
}

void PointerRouter::Press(const PointerEvent& event) {
    Node* node = canvases_.HandlerAt(event.position);
    if (!node || IsHeld(node)) return;
    // The finger came down at some moment since the last frame, which is all that was on the screen then.
    const double pressTime = Time::RealNow() - Time::RealDelta();
    const Touch& touch = touches_[event.id] = {node, {event.position, event.position, {}, pressTime}};
    touch.Tell(&PointerHandler::OnPointerDown);
}

void PointerRouter::Drag(Touch& touch) {
    const float travelled = Distance(touch.pointer.position, touch.pointer.pressPosition);
    Node* taker = DragTakerFrom(touch.holder);
    if (taker && !IsHeld(taker) && travelled > kScrollThreshold * taker->world().ScreenSize().y) {
        touch.Tell(&PointerHandler::OnPointerUp);
        touch.holder = taker;
        touch.Tell(&PointerHandler::OnPointerDown);
    }
    touch.Tell(&PointerHandler::OnPointerDrag);
}

void PointerRouter::Release(const Touch& touch, bool mayClick) const {
    const bool isClick = mayClick && canvases_.HandlerAt(touch.pointer.position) == touch.holder;
    touch.Tell(&PointerHandler::OnPointerUp);
    if (isClick) touch.Tell(&PointerHandler::OnPointerClick);
}

bool PointerRouter::IsHeld(const Node* node) const {
    return std::ranges::any_of(touches_, [node](const auto& entry) { return entry.second.holder == node; });
}

}  // namespace vf

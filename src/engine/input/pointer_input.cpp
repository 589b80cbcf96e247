/*
 * Hands out queued pointer events once per frame: BeginFrame empties the queue, and Deliver
 * updates the list of touches before it tells the listeners.
 */
#include "engine/input/pointer_input.h"

namespace vf {

void PointerInput::CancelAll() {
    // Fingers whose Down is still queued are included. Deliver drops a Cancel that finds no touch,
    // so duplicates do no harm.
    std::vector<PointerEvent> known = touches_;
    known.insert(known.end(), queue_.begin(), queue_.end());
    for (const PointerEvent& event : known) Queue({PointerPhase::Cancel, event.id, {}});
}

void PointerInput::BeginFrame() {
    wasPressed_ = false;
    // The queue is swapped out first, so an event that a listener queues waits for the next frame.
    for (const PointerEvent& event : std::exchange(queue_, {})) {
        // A finger that lands twice has lost its release on the way.
        if (event.phase == PointerPhase::Down) Deliver({PointerPhase::Cancel, event.id, {}});
        Deliver(event);
    }
}

void PointerInput::Deliver(PointerEvent event) {
    const auto touch = std::ranges::find(touches_, event.id, &PointerEvent::id);
    if (event.phase != PointerPhase::Cancel) lastPosition_ = event.position;
    if (event.phase != PointerPhase::Down && touch == touches_.end()) return;

    if (event.phase == PointerPhase::Down) {
        touches_.push_back(event);
        wasPressed_ = true;
    } else if (event.phase == PointerPhase::Move) {
        *touch = event;
    } else {
        if (event.phase == PointerPhase::Cancel) event.position = touch->position;
        touches_.erase(touch);
    }
    onEvent.Invoke(event);
}

}  // namespace vf

#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/event.h"
#include "engine/scene/system.h"

namespace vf {

/// `Cancel` ends a touch that the player did not finish, and never counts as a click.
enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Move;
    int id = 0;     ///< Tells fingers apart.
    Vec2 position;  ///< Screen pixels from the bottom left.
};

/// Fingers and the mouse. The window or a test queues what they do, and the game hears of it at the start of the
/// next frame. Reach it with `world.Get<PointerInput>()`.
class PointerInput : public System {
public:
    /// Every event in order. A Down always comes before its Up or Cancel; a Move comes only between the two.
    Event<const PointerEvent&> onEvent;

    void Queue(const PointerEvent& event) { queue_.push_back(event); }
    /// Ends every touch, as when the window loses focus.
    void CancelAll();

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    bool IsPressed() const { return !touches_.empty(); }
    /// Whether a touch began at the start of this frame, even if it has already ended.
    bool WasPressed() const { return wasPressed_; }
    /// Of the oldest touch; without one, where the pointer was last seen.
    Vec2 Position() const { return touches_.empty() ? lastPosition_ : touches_.front().position; }

private:
    void BeginFrame() override;
    void Deliver(PointerEvent event);

    std::vector<PointerEvent> queue_;
    std::vector<PointerEvent> touches_;  ///< The latest event of each finger that is down.
    Vec2 lastPosition_;
    bool wasPressed_ = false;
};

}  // namespace vf

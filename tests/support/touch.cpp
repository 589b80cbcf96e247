/*
 * Turns touches into queued pointer events, each followed by one world step, so a tap takes two
 * frames and its Down is delivered before its Up.
 */
#include "support/touch.h"

#include "engine/canvas/ui_rect.h"

namespace vf {

Vec2 ScreenCenter(const Node& node) { return UiRect::ScreenAreaOf(node).Center(); }

void Touch(const TestWorld& world, PointerPhase phase, Vec2 position, int finger) {
    world->Get<PointerInput>().Queue({phase, finger, position});
    world.Step();
}

void Tap(const TestWorld& world, Vec2 position) {
    Touch(world, PointerPhase::Down, position);
    Touch(world, PointerPhase::Up, position);
}

void Tap(const TestWorld& world, const Node& node) { Tap(world, ScreenCenter(node)); }

}  // namespace vf

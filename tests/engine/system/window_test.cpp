/*
 * Pushes made-up SDL events through a real window on SDL's offscreen driver and checks what the
 * pointer and the world make of them. Each Send queues one event, lets the window poll it and then
 * steps the world, so expectations see the finished frame.
 */
#include "engine/system/window.h"

#include <SDL2/SDL.h>

#include "engine/input/pointer_input.h"
#include "support/test_world.h"

namespace vf {
namespace {

class WindowEvents : public testing::Test {
protected:
    WindowEvents() {
        // The driver is picked when the window is made, so the hint must be set before that; the
        // reset keeps it from later windows.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        window.emplace("", Vec2(200, 400));
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        window->Poll(*world);
        world.Step();
    }
    void SendToWindow(Uint8 what) { Send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    std::optional<Window> window;
    TestWorld world;
    PointerInput& pointer = world->Get<PointerInput>();
};

TEST_F(WindowEvents, TheLeftButtonAndFingersTouchFromTheBottomLeft) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    EXPECT_FALSE(pointer.IsPressed());
    EXPECT_EQ(world->ScreenSize(), Vec2(200, 400));

    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 50, .y = 100}});
    EXPECT_EQ(pointer.Position(), Vec2(50, 300));
    // Fingers come as fractions from the top left: 0.5 * 200 = 100 across and (1 - 0.75) * 400 =
    // 100 up. The mouse's y of 100 likewise becomes 400 - 100 = 300.
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.75f}});
    EXPECT_EQ(pointer.TouchCount(), 2);
    Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
    EXPECT_EQ(pointer.Position(), Vec2(100, 100));
}

TEST_F(WindowEvents, LosingFocusLetsGoAndClosingQuits) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}});
    SendToWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(pointer.IsPressed());

    SendToWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(window->IsMinimised());
    SendToWindow(SDL_WINDOWEVENT_MAXIMIZED);
    EXPECT_FALSE(window->IsMinimised());

    Send({.type = SDL_QUIT});
    EXPECT_TRUE(world->quitRequested);
}

}  // namespace
}  // namespace vf

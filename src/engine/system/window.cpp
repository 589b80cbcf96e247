/*
 * Owns SDL's video subsystem and one window, and turns SDL's events into calls on the world. The
 * constructor starts video, lets gl::Context prepare, and then creates the window; the destructor
 * takes down the window before the subsystem. Poll empties the event queue, turning window events
 * into focus and pause notices and pointer events into PointerInput entries, measured in pixels
 * from the bottom left.
 */
#include "engine/system/window.h"

#include <SDL.h>

#include "engine/input/pointer_input.h"
#include "engine/render/gl/context.h"
#include "engine/scene/world.h"
#include "engine/system/quiet_terminal.h"

namespace vf {
namespace {

constexpr Vec2 kFallbackSize{540, 960};
constexpr Vec2 kSmallestSize{180, 320};
constexpr float kShareOfDisplay = 0.92f;
// Finger ids are masked to be non-negative, so this one cannot clash with a touch.
constexpr int kMouseId = -1;

// Shuts video down by hand, because the destructor does not run for a constructor that throws. The
// message is already a string of its own by then, so SDL's error text survives the shutdown.
[[noreturn]] void Fail(const std::string& problem) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(problem);
}

void StartVideo() {
    // Without a driver this way reports a failure, where the other one ends the program.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // These two hints stop SDL from making mouse events out of touches and touches out of mouse
    // events, which would report one press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(Concat("there is no display: ", SDL_GetError()));
    // Left to itself, the library falls back on a display that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named through the hint, which SDL also looks up in the environment, is accepted, so
    // a run without a screen can still be asked for.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        Fail("there is no display to open a window on");
    }
}

// The smaller of the two ratios keeps the 9:16 shape inside the display. With 1920 by 1040 usable,
// the ratios are about 3.27 and 0.997, which gives 538 by 956 once the constructor drops the
// fractions.
Vec2 SizeThatFits() {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kFallbackSize;
    const Vec2 room = Vec2(display.w, display.h) * kShareOfDisplay / kFallbackSize;
    return kFallbackSize * std::min(room.x, room.y);
}

std::optional<PointerPhase> PhaseOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
            return PointerPhase::Down;
        case SDL_FINGERUP:
            return PointerPhase::Up;
        case SDL_FINGERMOTION:
        case SDL_MOUSEMOTION:
            return PointerPhase::Move;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons give no phase, and HandlePointerEvent then drops the event.
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
        default:
            return std::nullopt;
    }
}

}  // namespace

Window::Window(const std::string& title, std::optional<Vec2> size) {
    // Lives until the constructor ends, so the error stream comes back even when Fail throws.
    const QuietTerminal quiet;
    StartVideo();
    // SDL applies OpenGL attributes when it creates a window, so this has to come first.
    gl::Context::PrepareWindow();
    const glm::ivec2 points = size ? *size : SizeThatFits();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) Fail(Concat("cannot open an OpenGL window: ", SDL_GetError()));
    SDL_SetWindowMinimumSize(window_, RoundToInt(kSmallestSize.x), RoundToInt(kSmallestSize.y));
    // The game takes no typing, so no on-screen keyboard should come up.
    SDL_StopTextInput();
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::PixelSize() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    // At least 1 by 1, so a caller may divide by the size even when there is nothing to draw on.
    return glm::max(pixels, 1);
}

void Window::Poll(World& world) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            world.quitRequested = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event, world);
        } else {
            HandlePointerEvent(event, world);
        }
    }
    // Sent on each poll, after the queue is empty, which is why resize events need no case of
    // their own.
    world.ScreenSize(PixelSize());
}

void Window::Browse(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) LogError("Cannot open ", address, ": ", SDL_GetError());
}

void Window::HandleWindowEvent(const SDL_Event& event, World& world) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return world.NotifyFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of a held press may go to another window once focus is lost, so pointers
            // are cancelled before the world hears of it.
            world.Get<PointerInput>().CancelAll();
            return world.NotifyFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: {
            const bool isMinimised = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
            // Maximising and restoring both count as not minimised, and only a change is passed
            // on: a maximise followed by a restore sends no notice.
            if (std::exchange(isMinimised_, isMinimised) != isMinimised) world.NotifyPause(isMinimised);
            return;
        }
        default:
            return;
    }
}

void Window::HandlePointerEvent(const SDL_Event& event, World& world) const {
    const std::optional<PointerPhase> phase = PhaseOf(event);
    if (!phase) return;

    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    int id = kMouseId;
    Vec2 fromTopLeft;  // As shares of the window.
    // SDL gives mouse positions in window points but finger positions as shares already, so only
    // the former are divided.
    if (event.type == SDL_MOUSEMOTION) {
        fromTopLeft = Vec2(event.motion.x, event.motion.y) / Vec2(points);
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        fromTopLeft = Vec2(event.button.x, event.button.y) / Vec2(points);
    } else {
        // SDL's finger id has 64 bits; the mask keeps the low 31, which fit an int without a sign.
        id = static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32);
        fromTopLeft = {event.tfinger.x, event.tfinger.y};
    }
    // SDL counts y downwards, hence the flip. In a window of 540 by 960 points and 1080 by 1920
    // pixels, a mouse at (135, 240) has shares (0.25, 0.25) and is queued at (270, 1440).
    world.Get<PointerInput>().Queue({*phase, id, Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * PixelSize()});
}

}  // namespace vf

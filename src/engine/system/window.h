#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"

struct SDL_Window;
union SDL_Event;

namespace vf {

class World;

/// The game's window on the desktop, with its mouse and touches. Drawing into it takes a gl::Context.
class Window {
public:
    /// Without a size, a portrait one that fits the display. Throws std::runtime_error when there is no display.
    Window(const std::string& title, std::optional<Vec2> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window& Handle() const { return *window_; }
    /// On a high-density display this is more than its size on the desktop.
    Vec2 PixelSize() const;
    bool IsMinimised() const { return isMinimised_; }

    /// Tells the world of everything that has happened: touches, focus, size, the wish to quit.
    void Poll(World& world);

    /// Hands an address to the user's browser.
    static void Browse(const std::string& address);

private:
    void HandleWindowEvent(const SDL_Event& event, World& world);
    void HandlePointerEvent(const SDL_Event& event, World& world) const;

    SDL_Window* window_ = nullptr;
    bool isMinimised_ = false;
};

}  // namespace vf

#pragma once

struct SDL_Window;

namespace vf::gl {

/// Hands freed memory back to the system, which the allocator otherwise keeps for the sake of drawing.
void ReleaseFreedMemory();

/// The OpenGL ES 3 context, current on the thread that made it. It must outlive everything that was
/// drawn with it. Both constructors throw a one-line reason when there is no usable OpenGL.
class Context {
public:
    /// Call before creating a window (with SDL_WINDOW_OPENGL) that is to be drawn in.
    static void PrepareWindow();

    explicit Context(SDL_Window& window);
    /// Needs no display, and can draw only into targets.
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// Shows what was drawn in the window, waiting for the display where it can.
    void Present();

private:
    void Open();
    void CloseHiddenWindow();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool ownsWindow_ = false;
};

}  // namespace vf::gl

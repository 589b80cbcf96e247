#include "engine/render/gl/context.h"

#include <SDL.h>
#include <malloc.h>

#include <stdexcept>
#include <string>

namespace vf::gl {
namespace {

std::runtime_error NoOpenGl() {
    return std::runtime_error(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
}

// A software rasteriser allocates and frees megabytes in every frame. If the allocator hands them
// back to the system each time, page faults make drawing two to three times slower.
// Each thread that allocates would also get an arena of its own, and what the mesh workers free in
// theirs would stay there, out of the main thread's reach. Two arenas draw as fast.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 256 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    mallopt(M_TOP_PAD, 64 * kMegabyte);
    mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace

void ReleaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Context::PrepareWindow() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Context::Context(SDL_Window& window) : window_(&window) {
    Open();
    SDL_GL_SetSwapInterval(1);
}

Context::Context() : ownsWindow_(true) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw NoOpenGl();
    PrepareWindow();
    window_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    Open();
}

Context::~Context() {
    SDL_GL_DeleteContext(context_);
    CloseHiddenWindow();
}

void Context::Open() {
    KeepFreedMemory();
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (context_) return;
    const std::runtime_error error = NoOpenGl();
    CloseHiddenWindow();
    throw std::runtime_error(error);
}

void Context::CloseHiddenWindow() {
    if (!ownsWindow_) return;
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Context::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace vf::gl

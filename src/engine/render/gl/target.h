#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/texture.h"

namespace vf::gl {

/// A place to draw in: a render target or, with id 0, the window. Owns nothing.
struct Surface {
    unsigned id = 0;
    IVec2 size{0};

    /// Sends all further drawing here, over its whole area.
    void Bind() const;
    /// Its pixels as RGBA bytes, bottom row first. Not for half-float targets.
    std::vector<std::uint8_t> Read() const;
    /// Fills another surface with this one's picture, stretched and filtered, and leaves that one bound.
    void StretchOnto(const Surface& destination) const;
};

enum class Depth { Without, With };

/// A texture that can be drawn into.
class Target {
public:
    Target(IVec2 size, TextureOptions options, Depth depth = Depth::Without);

    Surface AsSurface() const { return {framebuffer_.Id(), color_.Size()}; }
    void Bind() const { AsSurface().Bind(); }
    IVec2 Size() const { return color_.Size(); }
    bool HasDepth() const { return depth_.Id() != 0; }
    const Texture& Picture() const { return color_; }
    Texture& Picture() { return color_; }

private:
    Texture color_;
    Handle depth_;
    Handle framebuffer_;
};

}  // namespace vf::gl

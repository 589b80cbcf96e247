#pragma once

#include <cstdint>
#include <span>

#include "engine/data/declare.h"
#include "engine/render/gl/handle.h"
#include "engine/render/pixel_size.h"

namespace vf::gl {

/// `HalfFloat` keeps colours above 1; a device that cannot draw to it gets `Rgba` instead.
enum class PixelFormat { Rgba, Red, HalfFloat };
enum class Filter { Linear, Nearest, Mipmapped };
enum class Wrap { Clamp, Repeat };
VF_ENUM(Wrap, Clamp, Repeat)

struct TextureOptions {
    PixelFormat format = PixelFormat::Rgba;
    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;
};

/// Pixels on the device. The first row in memory is at v = 0.
class Texture {
public:
    Texture(IVec2 size, TextureOptions options, std::span<const std::uint8_t> pixels = {});

    /// Replaces a rectangle with tightly packed pixels of the texture's own format.
    void Write(IVec2 origin, IVec2 size, std::span<const std::uint8_t> pixels);
    /// Brings the smaller copies up to date, if the texture has any.
    void RefreshMipmaps();
    void Bind(int unit) const;

    IVec2 Size() const { return size_; }
    const TextureOptions& Options() const { return options_; }
    unsigned Id() const { return handle_.Id(); }

private:
    void BindForEditing() const;

    Handle handle_;
    IVec2 size_;
    TextureOptions options_;
};

}  // namespace vf::gl

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/pixel_size.h"

namespace vf {

/// A picture in memory: premultiplied RGBA bytes, bottom row first.
struct Bitmap {
    IVec2 size{0};
    std::vector<std::uint8_t> pixels;

    /// The size that an SVG document gives itself. Throws when the text is not one.
    static IVec2 SizeOfSvg(const std::string& svg);
    /// Throws when the text is not an SVG document.
    static Bitmap FromSvg(const std::string& svg, IVec2 size);

    Color At(int x, int y) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) const;
};

}  // namespace vf

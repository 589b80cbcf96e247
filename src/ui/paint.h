#pragma once

#include "engine/canvas/image.h"

namespace vf {

/// Colours an image that a template is free to leave out.
inline void Paint(Graphic* graphic, const Color& color) {
    if (graphic) graphic->color = color;
}

inline void Paint(const std::vector<Ref<Image>>& images, const Color& color) {
    for (const Ref<Image>& image : images) image->color = color;
}

}  // namespace vf

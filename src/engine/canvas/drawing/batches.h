#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/canvas/area.h"

namespace vf {

namespace gl {
class Texture;
}

/// A corner of a shape, as data/shaders/canvas.glsl reads it. Colours are premultiplied.
struct CanvasVertex {
    Vec4 position;    ///< In clip space.
    Vec4 points;      ///< xy: in the texture, or from a plate's centre; zw: from the mask's centre.
    Vec4 color;       ///< A plate's is its colour at the bottom.
    Vec4 window;      ///< The mask's half size and corner radius; w: the level of a glyph's edge.
    Vec4 limits;      ///< Left, bottom, right and top in pixels.
    Vec4 plateShape;  ///< Half size, corner radius, border.
    Vec4 plateTrim;   ///< Lip, gloss, shadow, opacity.
    Vec4 topColor;
    Vec4 lipColor;
    Vec4 borderColor;
};

/// What shapes must share to be drawn in one call.
struct Brush {
    enum class Kind { Flat, Picture, Plate, Glyph };

    Kind kind = Kind::Flat;
    const gl::Texture* texture = nullptr;
    bool isMasked = false;

    bool operator==(const Brush&) const = default;
};

/// Sorts a frame's shapes into few draw calls without changing the picture: a shape joins an earlier batch of its
/// brush as long as nothing in between overlaps it.
class Batches {
public:
    struct Batch {
        Brush brush;
        std::vector<Area> covered;
        std::vector<std::uint32_t> indices;
    };

    /// Adds a triangle fan that lies within `bounds` on the screen.
    void Add(const Brush& brush, std::span<const CanvasVertex> fan, const Area& bounds);
    void Clear();

    const std::vector<CanvasVertex>& Vertices() const { return vertices_; }
    const std::vector<Batch>& All() const { return batches_; }

private:
    Batch& BatchFor(const Brush& brush, const Area& bounds);

    std::vector<CanvasVertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace vf

#pragma once

#include "engine/canvas/drawing/batches.h"
#include "engine/canvas/drawing/draw_effect.h"

namespace vf {

class GlyphAtlas;
class Panel;
class Texture;

/// What an element draws with. It takes shapes in the element's own space, and applies the tint and the masks that
/// the element inherits. A `sweep` between -1 and 1 keeps that much of a turn clockwise from twelve o'clock.
class Painter {
public:
    /// Where the shapes go.
    struct Sheet {
        Batches& batches;
        GlyphAtlas& glyphs;
        Vec2 pixels;
        Mat4 worldToClip;
        bool isScreen = true;
    };

    /// One pass over a letter.
    struct Ink {
        Color bottom;     ///< On the baseline.
        Color top;        ///< At the height of a capital.
        float swell = 0;  ///< Ems by which it reaches beyond the letter's edge.
    };

    Painter(const Sheet& sheet, const DrawState& state, const Mat4& toWorld);

    void DrawPicture(const Texture& texture, const Area& area, const Area& uv, const Color& color, float sweep = 1);
    void DrawPlate(const Panel& look, const Area& area, float sweep);
    void DrawGlyph(std::uint32_t glyph, Vec2 pen, float size, float capitalHeight, const Ink& ink);

    /// The inherited opacity.
    float Alpha() const { return state_.tint.a; }

private:
    Vec4 Tinted(const Color& color) const;
    /// `finish` takes a vertex and its point in the element's space, and returns the point that the shader is to see.
    template <class Finish>
    void Emit(Brush brush, const Area& area, float sweep, CanvasVertex vertex, Finish finish);

    const Sheet& sheet_;
    const DrawState& state_;
    Mat4 toClip_;
    Mat4 toWindow_{0};
    Area limits_;
    CanvasVertex blank_;
};

}  // namespace vf

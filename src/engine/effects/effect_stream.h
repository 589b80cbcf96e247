#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/effects/effect_layer.h"
#include "engine/render/draw_context.h"

namespace vf {

struct MeshData;

/// Where the camera is and how it is turned, for shapes that face it.
struct EffectView {
    Vec3 position{0.0f, 0.0f, -10.0f};
    Quat rotation = kNoRotation;
};

/// A place on a ribbon's centre line.
struct RibbonPoint {
    Vec3 position;
    float width = 1.0f;
    Color color;
};

/// The triangles of one effect for one picture. Effects are flat shapes with plain colours rather
/// than textured quads: they stay crisp at any size, and no clear pixel is ever shaded.
class EffectStream {
public:
    EffectView view;
    EffectLayer brush;                    ///< Changes the shapes and colours that are added.
    float hue = 0;                        ///< Degrees by which their colours are turned.
    std::vector<ColoredVertex> vertices;  ///< Premultiplied, so that a colour without alpha adds light.
    std::vector<std::uint32_t> indices;

    void Clear();
    /// Adds a shape, or a unit square without one.
    void AddShape(const MeshData* shape, const Mat4& pose, Color color);
    /// Adds a strip that faces the camera. u runs from 0 to 1 along it, v across.
    void AddRibbon(std::span<const RibbonPoint> points);
    /// Slides everything along its line of sight, which changes only what hides it.
    void PushBack(float distance);

private:
    Vec4 Paint(Color color) const;
};

/// Turns a colour around the colour wheel, keeping its saturation and brightness.
Vec3 ShiftHue(Vec3 color, float degrees);

}  // namespace vf

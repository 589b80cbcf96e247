/*
 * Turns shapes and ribbons into coloured triangles in world space. AddShape and AddRibbon append
 * to the same vertex and index lists, with the current brush, hue and view applied as they add, so
 * these must be set beforehand. PushBack works on whatever has been added so far.
 */
#include "engine/effects/effect_stream.h"

#include <algorithm>
#include <array>

#include "engine/geometry/mesh_data.h"
#include "engine/geometry/shapes/primitives.h"

namespace vf {
namespace {

const MeshData& UnitSquare() {
    static const MeshData square =
        primitives::Polygon(std::array<Vec2, 4>{{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}}, 0.0f);
    return square;
}

/// In sixths of a turn from red.
float HueOf(Vec3 color, float brightest, float chroma) {
    // Exact comparison works because brightest is a copy of one of the channels. ShiftHue returns
    // early for greys, so chroma is never 0 here.
    if (brightest == color.r) {
        return (color.g - color.b) / chroma;
    }
    return brightest == color.g ? 2.0f + (color.b - color.r) / chroma : 4.0f + (color.r - color.g) / chroma;
}

}  // namespace

Vec3 ShiftHue(Vec3 color, float degrees) {
    const float brightest = std::max({color.r, color.g, color.b});
    const float chroma = brightest - std::min({color.r, color.g, color.b});
    if (degrees == 0.0f || chroma <= 0.0f) {
        return color;
    }
    const float hue = HueOf(color, brightest, chroma) + degrees / 60.0f;
    // Each channel has its own place on the six-part wheel. Cyan (0, 1, 1) has hue 3; 160 degrees
    // add 2.67, the sectors become 4.67, 2.67 and 0.67, and the result is (1, 0, 0.33). glm::mod
    // rounds down, so negative angles work too.
    const Vec3 sector = glm::mod(Vec3(5.0f, 3.0f, 1.0f) + hue, 6.0f);
    return brightest - chroma * glm::clamp(glm::min(sector, 4.0f - sector), 0.0f, 1.0f);
}

Vec4 EffectStream::Paint(Color color) const {
    const Color mixed = brush.color * color;
    // Alpha multiplies the whole vector, which premultiplies the colour. With additive at 1 the
    // alpha is 0 while the light stays.
    return Vec4(ShiftHue(mixed.Rgb(), brush.tinted ? hue : 0) * brush.glow, 1 - brush.additive) * mixed.a;
}

void EffectStream::Clear() {
    vertices.clear();
    indices.clear();
}

void EffectStream::AddShape(const MeshData* shape, const Mat4& pose, Color color) {
    const MeshData& mesh = shape ? *shape : UnitSquare();
    const Vec4 paint = Paint(color);
    const glm::mat3 scaled = glm::mat3(pose) * brush.scale;
    // The length of the pose's first column is the shape's width, so the offset grows with the
    // shape but not with brush.scale.
    const Vec3 centre = Vec3(pose[3]) + view.rotation * Vec3(brush.offset, 0) * Length(Vec3(pose[0]));
    // A mesh's indices count from its own first vertex, so they are moved past those already in
    // the stream.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        vertices.push_back(
            {centre + scaled * vertex.position, vertex.uv, paint * Vec4(Vec3(vertex.color), 1.0f) * vertex.color.a});
    }
    for (const std::uint32_t index : mesh.indices) {
        indices.push_back(first + index);
    }
}

void EffectStream::AddRibbon(std::span<const RibbonPoint> points) {
    if (points.size() < 2) {
        return;
    }
    const std::size_t last = points.size() - 1;
    Vec3 across = view.rotation * kUp;
    for (std::size_t i = 0; i <= last; ++i) {
        const RibbonPoint& point = points[i];
        const Vec3 along = points[std::min(i + 1, last)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec3 side = glm::cross(view.rotation * kForward, along);
        // Where points coincide or the line runs along the line of sight there is no sideways
        // direction, so the previous one is kept.
        if (glm::length(side) > 1e-6f) {
            across = glm::normalize(side);
        }
        const Vec3 half = across * (0.5f * point.width * brush.scale);
        const Vec4 paint = Paint(point.color);
        const float u = static_cast<float>(i) / static_cast<float>(last);
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({point.position - half, {u, 0.0f}, paint});
        vertices.push_back({point.position + half, {u, 1.0f}, paint});
        if (i < last) {
            // Vertices first + 2 and first + 3 belong to the next point and are added in the next
            // pass, so the last point adds no triangles.
            indices.insert(indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
        }
    }
}

void EffectStream::PushBack(float distance) {
    if (distance == 0.0f) {
        return;
    }
    for (ColoredVertex& vertex : vertices) {
        const Vec3 sight = vertex.position - view.position;
        const float depth = glm::dot(sight, view.rotation * kForward);
        // Vertices at or behind the camera stay put, since the division below needs a positive
        // depth.
        if (depth > 0.01f) {
            // A pull toward the camera stops at 80% of the depth: at depth 1, a distance of -5
            // moves a vertex to depth 0.2, not behind the eye.
            vertex.position += sight * (std::max(distance, -0.8f * depth) / depth);
        }
    }
}

}  // namespace vf

/*
 * Casts a ray down from the node and lays a quad along the slope it hits, sized and faded by the
 * distance.
 */
#include "engine/render/ground_shadow.h"

#include "engine/data/describe.h"
#include "engine/physics/physics.h"
#include "engine/render/draw_context.h"

namespace vf {
namespace {

// Raises the quad along the surface's normal, so that the two don't fight over the same depth.
constexpr float kLift = 0.03f;
constexpr std::array<std::uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};
constexpr std::array<Vec2, 4> kCorners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};

}  // namespace

VF_DESCRIBE(GroundShadow) { VF_FIELDS(ground, radius, reach); }

void GroundShadow::Draw(DrawContext& context) {
    const auto hit = Physics::CastRay(node().DrawnPosition(), -kUp, reach, ground);
    if (!hit) return;
    // It is 1 at the ground and 0 at `reach`. With a reach of 4 and a hit at 1 it is 0.75: the
    // size factor is 0.95, and the fade of 1.2 is clamped to 1.
    const float nearness = 1 - hit->distance / reach;
    const float size = radius * node().Scale().y * Lerp(0.5f, 1.1f, nearness);
    const Quat slope = FromToRotation(kUp, hit->normal);
    std::array<ColoredVertex, 4> vertices;
    std::ranges::transform(kCorners, vertices.begin(), [&](Vec2 corner) {
        const Vec3 offset(corner.x * size, kLift, corner.y * size);
        return ColoredVertex{hit->point + slope * offset, corner, Vec4(Clamp01(nearness * 1.6f))};
    });
    context.DrawTriangles(DrawnMaterial(), vertices, kQuad);
}

}  // namespace vf

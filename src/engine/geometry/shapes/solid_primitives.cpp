// The primitives that are neither turned nor flat: boxes, tubes and clusters of balls.

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/geometry/shapes/primitives.h"
#include "engine/geometry/shapes/surface.h"

namespace vf::primitives {
namespace {

/// One loop of a rounded box: four quarter circles, pushed apart to the box's corners.
void AddBoxLoop(MeshData& mesh, Vec3 core, float corner, float latitude, int steps) {
    // Signs of x and z in the order in which AroundY passes the quarters: from +z to +x, then to
    // -z, -x and back.
    constexpr std::array<Vec2, 4> kQuarters{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    // Latitude 0 points straight down, 0.25 sideways and 0.5 straight up.
    const Vec3 tilt = AroundY(latitude);
    // Rounding leaves the sine of half a turn slightly off 0. Snapping it makes the points at a
    // pole coincide exactly.
    const float spread = tilt.x < 1e-5f ? 0.0f : tilt.x;
    float start = 0.0f;
    for (const Vec2& quarter : kQuarters) {
        // Both ends are included, so neighbouring quarters repeat a normal at two corners and the
        // face between them is flat. A loop has 4 * (steps + 1) vertices, which Box relies on when
        // joining.
        for (int step = 0; step <= steps; ++step) {
            const float turn = start + 0.25f * static_cast<float>(step) / static_cast<float>(steps);
            const Vec3 normal = AroundY(turn) * spread + Vec3(0.0f, -tilt.z, 0.0f);
            mesh.vertices.push_back(
                {.position = core * Vec3(quarter.x, 1.0f, quarter.y) + normal * corner, .normal = normal});
        }
        start += 0.25f;
    }
}

// A cubic Bézier curve: it starts at the first point, ends at the last and is only pulled toward
// the middle two. It also continues outside 0 to 1, which HeadingOn needs at the ends.
Vec3 PointOn(const std::array<Vec3, 4>& curve, float t) {
    const float u = 1.0f - t;
    return u * u * u * curve[0] + 3.0f * u * t * (u * curve[1] + t * curve[2]) + t * t * t * curve[3];
}

Vec3 HeadingOn(const std::array<Vec3, 4>& curve, float t) {
    const Vec3 chord = PointOn(curve, t + 0.01f) - PointOn(curve, t - 0.01f);
    // Coinciding points leave no chord, and normalizing zero would give NaN.
    return glm::length(chord) > 0.0f ? glm::normalize(chord) : Vec3(0.0f, 1.0f, 0.0f);
}

/// The parabola through the radii at the root, the middle and the tip.
float RadiusOn(Vec3 radii, float t) {
    const float u = 1.0f - t;
    // The weights are 1 for one radius and 0 for the others at t = 0, 0.5 and 1. In between the
    // parabola can dip below zero: radii 1, 0 and 0.1 give -0.0875 at t = 0.75, hence the clamp.
    return std::max(0.0f, radii.x * u * (u - t) + 4.0f * radii.y * u * t + radii.z * t * (t - u));
}

/// The direction nearest to `side` that is square to `heading`.
Vec3 Across(Vec3 heading, Vec3 side) {
    // A side almost parallel to the heading would leave nearly nothing to normalize, so its
    // components are rotated: the x axis becomes the z axis.
    const Vec3 wanted = std::abs(glm::dot(side, heading)) > 0.99f ? Vec3(side.y, side.z, side.x) : side;
    return glm::normalize(wanted - heading * glm::dot(wanted, heading));
}

}  // namespace

MeshData Box(Vec3 halfSize, float corner, int steps) {
    if (corner <= 0.0f) {
        const Vec2 half(halfSize);
        const std::array<Vec2, 4> outline{{-half, {-half.x, half.y}, half, {half.x, -half.y}}};
        return Polygon(outline, 2.0f * halfSize.z);
    }
    // A larger corner would make the core negative and turn the box inside out. Half sizes of 1,
    // 0.2 and 1 with a corner of 0.5 give a corner of 0.2 and a core of 0.8, 0 and 0.8.
    corner = std::min({corner, halfSize.x, halfSize.y, halfSize.z});
    const Vec3 core = halfSize - corner;
    MeshData mesh;
    // All points of this loop lie at the middle of the bottom face, which closes it; the loop
    // after the rounding does the same on top.
    AddBoxLoop(mesh, {0.0f, -core.y, 0.0f}, corner, 0.0f, steps);
    // The lower half runs from latitude 0 to 0.25 and the upper from 0.25 to 0.5. Latitude 0.25
    // occurs in both, at different heights, and the band between them is the upright sides.
    for (const float half : {0.0f, 1.0f}) {
        for (int step = 0; step <= steps; ++step) {
            const float latitude = (half + static_cast<float>(step) / static_cast<float>(steps)) / 4.0f;
            AddBoxLoop(mesh, core * Vec3(1.0f, 2.0f * half - 1.0f, 1.0f), corner, latitude, steps);
        }
    }
    AddBoxLoop(mesh, {0.0f, core.y, 0.0f}, corner, 0.5f, steps);
    JoinAllLoops(mesh, 4 * (steps + 1));
    return mesh;
}

MeshData Tube(const std::array<Vec3, 4>& curve, Vec3 radii, int sides, int steps, float flatten) {
    MeshData mesh;
    Vec3 across(1.0f, 0.0f, 0.0f);
    // One loop before the root and one after the tip have no radius and close the ends.
    for (int step = -1; step <= steps + 1; ++step) {
        const int onCurve = std::clamp(step, 0, steps);
        const float t = static_cast<float>(onCurve) / static_cast<float>(steps);
        const Vec3 heading = HeadingOn(curve, t);
        const float radius = RadiusOn(radii, t);
        // On the curve the last factor is 0. For the two closing loops it is -1 or 1, which puts
        // their point half a radius beyond the end and rounds it a little.
        const Vec3 centre = PointOn(curve, t) + heading * (0.5f * radius * static_cast<float>(step - onCurve));
        // Starting from the previous loop's direction keeps the loops from twisting against each
        // other as the curve bends.
        across = Across(heading, across);
        for (int side = 0; side < sides; ++side) {
            const Vec3 around = AroundY(static_cast<float>(side) / static_cast<float>(sides));
            // Runs around the heading in the same sense as AroundY around y, so the joined faces
            // point outward.
            const Vec3 outward = across * around.z * flatten + glm::cross(heading, across) * around.x;
            mesh.vertices.push_back({.position = centre + outward * (step == onCurve ? radius : 0.0f)});
        }
    }
    JoinAllLoops(mesh, sides);
    // The vertices were added without normals, and these can be derived only once the faces exist.
    mesh.SmoothNormals();
    return mesh;
}

MeshData Cluster(Vec3 radii, int count, int sides, std::uint32_t seed) {
    Random random(seed);
    const float thickness = std::min(radii.y, radii.x);
    // At least 1, or a single ball would divide zero by zero. Five balls make two pairs, with
    // `outward` 0 for the first ball, 0.5 for the next two and 1 for the last two.
    const int pairs = std::max(1, count / 2);
    MeshData mesh;
    // Pairs of ever smaller balls lie to the left and right, all resting at the same height.
    for (int ball = 0; ball < count; ++ball) {
        const int pair = (ball + 1) / 2;
        const float outward = static_cast<float>(pair) / static_cast<float>(pairs);
        const float radius = thickness * (1.0f - 0.45f * outward) * (ball == 0 ? 1.0f : random.Range(0.82f, 1.0f));
        const float depth = std::min(radius, radii.z * radius / thickness);
        // Subtracting the radius keeps the ball within the ellipsoid's width. For radii of 1, 0.5
        // and 0.5 an outermost ball has a radius of at most 0.275 and a centre at least 0.725 from
        // the middle.
        const Vec3 centre((ball % 2 == 0 ? outward : -outward) * (radii.x - radius), 0.8f * (radius - thickness),
                          ball == 0 ? 0.0f : random.Range(-1.0f, 1.0f) * (radii.z - depth));
        MeshData part = Ellipsoid({radius, radius * radii.y / thickness, depth}, sides);
        for (Vertex& vertex : part.vertices) {
            vertex.position += centre;
        }
        mesh.Append(part);
    }
    return mesh;
}

}  // namespace vf::primitives

// The primitives that are cut from a flat sheet.

#include <algorithm>
#include <numeric>

#include "engine/base/random.h"
#include "engine/geometry/shapes/primitives.h"
#include "engine/geometry/shapes/surface.h"

namespace vf::primitives {
namespace {

constexpr Vec3 kFront{0.0f, 0.0f, -1.0f};

/// Positive when a, b, c turn clockwise, as seen from -z.
float Clockwise(Vec2 a, Vec2 b, Vec2 c) { return (c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x); }

// Adds up the signed areas, doubled, of a fan from the first point; parts that fold back subtract,
// so the sign holds for concave outlines too. The unit square (0,0), (1,0), (1,1), (0,1) gives -2
// and is reversed.
std::vector<Vec2> InClockwiseOrder(std::span<const Vec2> outline) {
    float area = 0.0f;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        area += Clockwise(outline[0], outline[i - 1], outline[i]);
    }
    return area >= 0.0f ? std::vector(outline.begin(), outline.end()) : std::vector(outline.rbegin(), outline.rend());
}

// An ear is a corner that sticks out and whose triangle holds no other outline point, not even on
// its edge. Points are compared by value, so a repeat of one of the three corners does not count
// against it.
bool IsEar(std::span<const Vec2> outline, Vec2 a, Vec2 b, Vec2 c) {
    return Clockwise(a, b, c) > 0.0f && std::ranges::none_of(outline, [&](Vec2 point) {
               return point != a && point != b && point != c && Clockwise(a, b, point) >= 0.0f &&
                      Clockwise(b, c, point) >= 0.0f && Clockwise(c, a, point) >= 0.0f;
           });
}

Vertex FaceVertex(Vec2 point, float z = 0.0f) {
    // A sheet that spans -0.5 to 0.5 covers the texture from 0 to 1.
    return {.position = Vec3(point, z), .normal = kFront, .uv = point + 0.5f};
}

/// Fills a clockwise outline by cutting off one protruding corner after another.
MeshData Face(std::span<const Vec2> outline, float z) {
    MeshData mesh;
    for (const Vec2& point : outline) {
        mesh.vertices.push_back(FaceVertex(point, z));
    }
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    // Tests the first three remaining corners, then rotates the list by one. For a square, 0 1 2
    // is cut first, which leaves 2 3 0 for the second triangle. `tried` counts failures in a row,
    // so a full round without an ear ends the loop, and what then remains is not filled.
    for (std::size_t tried = 0; left.size() >= 3 && tried < left.size();) {
        if (IsEar(outline, outline[left[0]], outline[left[1]], outline[left[2]])) {
            AddTriangle(mesh, left[0], left[1], left[2]);
            left.erase(left.begin() + 1);
            tried = 0;
        } else {
            ++tried;
        }
        std::rotate(left.begin(), left.begin() + 1, left.end());
    }
    return mesh;
}

void AddWall(MeshData& mesh, Vec2 from, Vec2 to, float halfDepth) {
    // A repeated point has no direction, and normalising it would divide by zero.
    if (from == to) {
        return;
    }
    // Points outwards for a clockwise outline: the edge from (0,0) up to (0,1) on the left side
    // gives (-1,0). Each wall has its own four vertices, so its shading stays apart from the
    // faces.
    const Vec3 normal = glm::normalize(Vec3(from.y - to.y, to.x - from.x, 0.0f));
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3& corner :
         {Vec3(from, -halfDepth), Vec3(from, halfDepth), Vec3(to, halfDepth), Vec3(to, -halfDepth)}) {
        mesh.vertices.push_back({.position = corner, .normal = normal});
    }
    AddTriangle(mesh, first, first + 1, first + 2);
    AddTriangle(mesh, first, first + 2, first + 3);
}

/// The point at a fraction of a full turn clockwise from straight up.
Vec2 OnCircle(float turn, float radius) {
    const Vec3 direction = AroundY(turn);
    return Vec2(direction.x, direction.z) * radius;
}

MeshData RingSlice(float innerRadius, float outerRadius, float height, float arc, int sides) {
    // `sides` is meant for a full circle: 32 sides over an arc of 90 degrees make 8 steps.
    const int steps = std::max(1, static_cast<int>(std::lround(static_cast<float>(sides) * arc / 360.0f)));
    const auto turnAt = [&](int step) {
        // The arc is centred on turn 0, so 90 degrees run from -0.125 to 0.125.
        return (static_cast<float>(step) / static_cast<float>(steps) - 0.5f) * arc / 360.0f;
    };
    std::vector<Vec2> outline;
    for (int step = 0; step <= steps; ++step) {
        outline.push_back(OnCircle(turnAt(step), outerRadius));
    }
    // The inner edge runs backwards to close the outline. With no inner radius its points would
    // all coincide, so the loop adds only the centre, and the slice becomes a wedge.
    for (int step = innerRadius > 0.0f ? steps : 0; step >= 0; --step) {
        outline.push_back(OnCircle(turnAt(step), innerRadius));
    }
    MeshData mesh = Polygon(outline, height);
    // glm takes columns: y becomes z, and z becomes -y plus half the height. The front at z =
    // -height / 2 thus ends on top at y = height, and the back at y = 0. This is a rotation, so
    // the winding stays.
    const Mat4 layDown(1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, height / 2.0f, 0, 1);
    mesh.Transform(layDown);
    return mesh;
}

}  // namespace

MeshData Polygon(std::span<const Vec2> outline, float depth) {
    const std::vector<Vec2> corners = InClockwiseOrder(outline);
    MeshData mesh = Face(corners, -depth / 2.0f);
    // Without depth there is one face, which looks towards -z, and hull normals stay zero.
    if (depth > 0.0f) {
        MeshData back = mesh;
        // Mirrors the front in z; Transform also swaps the winding, so that the copy faces +z.
        back.Transform(Mat4(glm::mat3(1, 0, 0, 0, 1, 0, 0, 0, -1)));
        mesh.Append(back);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            AddWall(mesh, corners[i], corners[(i + 1) % corners.size()], depth / 2.0f);
        }
        // Faces and walls have separate vertices with different normals where they meet, so the
        // outline needs a direction that they share.
        mesh.SmoothHullNormals();
    }
    return mesh;
}

MeshData Ring(float innerRadius, float outerRadius, float height, float arc, int sides) {
    if (arc < 360.0f) {
        return RingSlice(innerRadius, outerRadius, height, arc, sides);
    }
    std::vector<Vec2> profile{{outerRadius, height}, {innerRadius, height}};
    if (height > 0.0f) {
        // The profile becomes a closed loop: out along the bottom, up the outside, in across the
        // top and down the inside. At height 0 only the top remains.
        profile.insert(profile.begin(), {{innerRadius, 0.0f}, {outerRadius, 0.0f}});
        profile.emplace_back(innerRadius, 0.0f);
    }
    return Lathe(profile, sides);
}

MeshData Star(float innerRadius, float outerRadius, int spikes, float jitter, std::uint32_t seed) {
    // The share of its spike's length that each corner reaches, from the tip round to the next.
    constexpr std::array<float, 4> kFlank{1.0f, 0.25f, 0.0f, 0.25f};
    Random random(seed);
    MeshData mesh;
    mesh.vertices.push_back(FaceVertex(Vec2(0.0f)));
    for (int spike = 0; spike < spikes; ++spike) {
        // Jitter only shortens spikes: from radius 1 to 3 with jitter 0.25, lengths lie between
        // 1.5 and 2.
        const float length = (outerRadius - innerRadius) * (1.0f - random.Range(0.0f, jitter));
        for (int corner = -1; corner < 3; ++corner) {
            // Corner 0 is the tip, -1 and 1 are its flanks and 2 is the notch after it. With 5
            // spikes, spike 1 starts at turn 3/20 and has its tip at 4/20. The notch has reach 0,
            // so jitter leaves it on the inner radius.
            const float turn = static_cast<float>(4 * spike + corner) / static_cast<float>(4 * spikes);
            const float reach = kFlank[static_cast<std::size_t>((corner + 4) % 4)];
            mesh.vertices.push_back(FaceVertex(OnCircle(turn, innerRadius + length * reach)));
        }
    }
    const auto corners = static_cast<std::uint32_t>(4 * spikes);
    for (std::uint32_t corner = 0; corner < corners; ++corner) {
        // A fan round the centre, vertex 0. The modulo closes it: with 20 corners the last
        // triangle is 0, 20, 1.
        AddTriangle(mesh, 0, 1 + corner, 1 + (corner + 1) % corners);
    }
    return mesh;
}

}  // namespace vf::primitives

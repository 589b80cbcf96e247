// The primitives that are a profile turned around the y axis.

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/geometry/shapes/primitives.h"
#include "engine/geometry/shapes/surface.h"

namespace vf::primitives {
namespace {

/// Stretches of a profile that meet at more than about 65 degrees keep a sharp edge.
constexpr float kSmoothCosine = 0.42f;

Vec4 BandColor(std::span<const Vec4> bands, std::size_t index) {
    return bands.empty() ? Vec4(1.0f) : bands[index % bands.size()];
}

// Turns the stretch's direction clockwise by a right angle, so a profile has to run from bottom to
// top for its normals to point outward: a rising wall (0, 1) gives (1, 0), and a floor running
// outward (1, 0) gives (0, -1). Two equal points have no direction to normalize and count as a
// wall.
Vec2 StretchNormal(std::span<const Vec2> profile, std::size_t stretch) {
    const Vec2 along = profile[stretch + 1] - profile[stretch];
    return glm::length(along) > 0.0f ? glm::normalize(Vec2(along.y, -along.x)) : Vec2(1.0f, 0.0f);
}

/// The normal that a stretch has at `point`, which is one of its two ends.
Vec2 EndNormal(std::span<const Vec2> profile, std::size_t stretch, std::size_t point) {
    const Vec2 own = StretchNormal(profile, stretch);
    const std::size_t last = profile.size() - 1;
    const bool isEnd = point == 0 || point == last;
    if (isEnd && glm::distance(profile.front(), profile.back()) > 1e-5f) {
        // The loop at a pole shrinks to one point, where slanted normals would fan out. A cone of
        // radius 2 and height 1 has own.y = 0.89 and gets a normal straight up; with radius 1 and
        // height 2 it is 0.45, and the tip keeps its slant.
        const bool isBluntPole = profile[point].x < 1e-5f && std::abs(own.y) > 0.8f;
        return isBluntPole ? Vec2(0.0f, glm::sign(own.y)) : own;
    }
    // A closed profile wraps around: with 7 points there are 6 stretches, and stretch 0 starts
    // where stretch 5 ends. Adding `last` before subtracting keeps the unsigned index from falling
    // below zero.
    const std::size_t neighbour = (point == stretch ? stretch + last - 1 : stretch + 1) % last;
    const Vec2 other = StretchNormal(profile, neighbour);
    return glm::dot(own, other) > kSmoothCosine ? glm::normalize(own + other) : own;
}

// The vertices stop one step short of a full turn, so the first is not repeated. Returns its
// index.
std::uint32_t AddLoop(MeshData& mesh, Vec2 point, Vec2 normal, Vec4 color, int sides) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int side = 0; side < sides; ++side) {
        const Vec3 outward = AroundY(static_cast<float>(side) / static_cast<float>(sides));
        mesh.vertices.push_back({.position = outward * point.x + Vec3(0.0f, point.y, 0.0f),
                                 .normal = outward * normal.x + Vec3(0.0f, normal.y, 0.0f),
                                 .color = color});
    }
    return first;
}

/// Adds an arc to a profile. Angles run from straight down (0) over outward (90) to up (180).
void AddArc(std::vector<Vec2>& profile, Vec2 centre, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        const Vec3 turned = AroundY(angle / 360.0f);
        const Vec2 point = centre + radius * Vec2(turned.x, -turned.z);
        // Rounding can leave a pole slightly off the axis or at a negative radius.
        profile.emplace_back(point.x < 1e-6f ? 0.0f : point.x, point.y);
    }
}

}  // namespace

MeshData Lathe(std::span<const Vec2> profile, int sides, std::span<const Vec4> bands) {
    MeshData mesh;
    std::uint32_t upper = 0;
    for (std::size_t stretch = 0; stretch + 1 < profile.size(); ++stretch) {
        const Vec4 color = BandColor(bands, stretch);
        const Vec2 normal = EndNormal(profile, stretch, stretch);
        // The previous loop is shared only where colour and normal both agree; elsewhere a second
        // loop at the same place makes the edge. Exact comparison works because both sides of a
        // smooth joint add the same two normals. A straight cylinder without a bevel has only
        // sharp joints, so its 3 stretches take 6 loops.
        const bool continues =
            stretch > 0 && color == BandColor(bands, stretch - 1) && normal == EndNormal(profile, stretch - 1, stretch);
        const std::uint32_t lower = continues ? upper : AddLoop(mesh, profile[stretch], normal, color, sides);
        upper = AddLoop(mesh, profile[stretch + 1], EndNormal(profile, stretch, stretch + 1), color, sides);
        JoinLoops(mesh, lower, upper, sides);
    }
    mesh.SmoothHullNormals();
    return mesh;
}

MeshData Rock(std::span<const Vec2> profile, int sides, float jitter, std::uint32_t seed,
              std::span<const Vec4> strata) {
    Random random(seed);
    // All strays come from one generator, so the order and number of calls are part of the shape:
    // one more draw changes everything after it for the same seed.
    const auto stray = [&](float share) { return random.Range(-1.0f, 1.0f) * jitter * share; };

    // Whole columns stray most, so that the faces line up into cliffs.
    std::vector<Vec2> columns;
    for (int side = 0; side < sides; ++side) {
        // The limit leaves neighbouring columns at least 0.4 of a side apart, so they cannot swap
        // places.
        const float turn = static_cast<float>(side) + std::clamp(stray(2.0f), -0.3f, 0.3f);
        columns.emplace_back(turn / static_cast<float>(sides), 1.0f + stray(1.0f));
    }
    const auto loopAt = [&](std::size_t row) {
        // The two lowest and two highest rows keep their height, which also keeps row - 1 and row
        // + 1 inside the profile. With jitter 0.1 and gaps of 1 and 3, a row between them moves by
        // at most 0.2.
        const bool isRim = row <= 1 || row + 2 >= profile.size();
        const float room =
            isRim ? 0.0f : std::min(profile[row].y - profile[row - 1].y, profile[row + 1].y - profile[row].y);
        std::vector<Vec3> loop;
        for (const Vec2& column : columns) {
            const Vec3 corner = AroundY(column.x) * profile[row].x * (column.y + stray(0.35f));
            loop.push_back(corner + Vec3(0.0f, profile[row].y + room * stray(2.0f), 0.0f));
        }
        return loop;
    };

    MeshData mesh;
    std::vector<Vec3> lower = profile.empty() ? std::vector<Vec3>() : loopAt(0);
    for (std::size_t row = 1; row < profile.size(); ++row) {
        std::vector<Vec3> upper = loopAt(row);
        for (std::size_t side = 0; side < columns.size(); ++side) {
            const std::size_t next = (side + 1) % columns.size();
            const Vec4 color = BandColor(strata, row - 1) * Vec4(Vec3(1.0f - std::abs(stray(0.5f))), 1.0f);
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const Vec3& corner : {lower[side], lower[next], upper[next], upper[side]}) {
                mesh.vertices.push_back({.position = corner, .color = color});
            }
            AddTriangle(mesh, first, first + 1, first + 2);
            AddTriangle(mesh, first, first + 2, first + 3);
        }
        // Handed on, not made again: loopAt draws new numbers on each call, and the faces would no
        // longer meet.
        lower = std::move(upper);
    }
    mesh.MakeFlat();
    return mesh;
}

MeshData Ellipsoid(Vec3 radii, int sides) {
    std::vector<Vec2> profile;
    // Half a turn takes half as many steps as there are sides: 12 sides give 6 steps of 30
    // degrees. With fewer than 3 steps the stretches would meet at 90 degrees and keep a sharp
    // edge.
    AddArc(profile, Vec2(0.0f), 1.0f, 0.0f, 180.0f, std::max(3, (sides + 1) / 2));
    MeshData mesh = Lathe(profile, sides);
    mesh.Transform(Mat4(glm::mat3(radii.x, 0, 0, 0, radii.y, 0, 0, 0, radii.z)));
    return mesh;
}

MeshData Cylinder(float bottomRadius, float topRadius, float height, int sides, float bevel) {
    std::vector<Vec2> profile{{0.0f, 0.0f}, {bottomRadius, 0.0f}};
    // With radii of 1, height 2 and bevel 0.1, the upper points are (1, 1.9), (0.9, 2), (0.873, 2)
    // and (0, 2). A top radius of 0 skips both branches and runs straight to a tip.
    if (bevel > 0.0f && topRadius > bevel) {
        // The second, slightly smaller loop keeps the top flat up to the bevel.
        profile.insert(
            profile.end(),
            {{topRadius, height - bevel}, {topRadius - bevel, height}, {(topRadius - bevel) * 0.97f, height}});
    } else if (topRadius > 0.0f) {
        profile.emplace_back(topRadius, height);
    }
    profile.emplace_back(0.0f, height);
    return Lathe(profile, sides);
}

// The height is measured between the centres of the caps, so the tips lie at -bottomRadius and
// height + topRadius. The wall is the stretch between the two arcs.
MeshData Capsule(float bottomRadius, float topRadius, float height, int sides) {
    const int steps = std::max(2, sides / 4);
    std::vector<Vec2> profile;
    AddArc(profile, Vec2(0.0f), bottomRadius, 0.0f, 90.0f, steps);
    AddArc(profile, {0.0f, height}, topRadius, 90.0f, 180.0f, steps);
    return Lathe(profile, sides);
}

MeshData Torus(float ringRadius, float tubeRadius, int sides) {
    std::vector<Vec2> profile;
    // Six steps meet at 60 degrees, which is still smooth; five would meet at 72 and turn sharp.
    // The first and last points coincide, so EndNormal sees a closed profile.
    AddArc(profile, {ringRadius, 0.0f}, tubeRadius, 0.0f, 360.0f, 6);
    return Lathe(profile, sides);
}

MeshData Crystal(float radius, float height) {
    const std::array<Vec2, 4> profile{
        {{0.0f, -0.25f * height}, {0.8f * radius, 0.0f}, {radius, 0.68f * height}, {0.0f, height}}};
    MeshData mesh = Lathe(profile, 6);
    mesh.MakeFlat();
    return mesh;
}

MeshData ScallopedCap(float radius, float depth, int scallops, int sidesPerScallop, std::uint32_t seed) {
    // Radius, height in depths, and how much of the lobes' extra hang each loop takes.
    constexpr std::array<Vec3, 6> kLoops{{{0.0f, -0.6f, 0.0f},
                                          {0.95f, -0.6f, 1.0f},
                                          {1.0f, -0.4f, 0.0f},
                                          {0.975f, -0.13f, 0.0f},
                                          {0.88f, 0.0f, 0.0f},
                                          {0.0f, 0.0f, 0.0f}}};
    const float phase = Random(seed).Range(0.0f, 1.0f);
    const int sides = scallops * sidesPerScallop;
    MeshData mesh;
    for (const Vec3& loop : kLoops) {
        for (int side = 0; side < sides; ++side) {
            const float turn = static_cast<float>(side) / static_cast<float>(sides);
            // Whole numbers of waves per turn, 3 here and 4 in `hang`, let the outline close on
            // itself.
            const float bulge = 1.0f + 0.035f * AroundY(3.0f * turn + phase).x;
            // 0 on the border between two scallops and 1 in the middle: with 8 scallops, turn 1/8
            // gives 0 and turn 1/16 gives 1.
            const float lobe = std::abs(AroundY(0.5f * turn * static_cast<float>(scallops)).x);
            const float hang = 0.4f * lobe * (0.7f + 0.3f * AroundY(4.0f * turn + phase).x);
            const float height = depth * (loop.y - loop.z * hang);
            mesh.vertices.push_back({.position = AroundY(turn) * radius * loop.x * bulge + Vec3(0.0f, height, 0.0f)});
        }
    }
    JoinAllLoops(mesh, sides);
    mesh.SmoothNormals();
    for (Vertex& vertex : mesh.vertices) {
        // The last two loops have a height of exactly 0, so no tolerance is needed. Their normals
        // are set upright to keep the slope of the rim out of the flat top.
        if (vertex.position.y == 0.0f) {
            vertex.normal = {0.0f, 1.0f, 0.0f};
        }
    }
    return mesh;
}

}  // namespace vf::primitives

/*
 * Builds ShapeMesh assets from YAML and measures the triangles that come out. Build defines an
 * asset under a name and loads it, BuildShape wraps a single shape in such an asset, and the tests
 * check volume, facing, palette inheritance, scattering and refusal of faulty input. The returned
 * data belongs to the world's assets, so the world must outlive it.
 */
#include <set>

#include "engine/geometry/shapes/shape_mesh.h"
#include "support/test_world.h"

namespace vf {
namespace {

const MeshData& Build(const TestWorld& world, const std::string& name, const std::string& yaml) {
    world.Define(name, yaml);
    return world->Assets().Require<ShapeMesh>(name).Data();
}

const MeshData& BuildShape(const TestWorld& world, const std::string& shape) {
    // The name is fixed, which is how the faulty case {include: mesh} comes to include itself.
    return Build(world, "mesh", "{type: ShapeMesh, shapes: [" + shape + "]}");
}

std::array<Vertex, 3> Triangle(const MeshData& mesh, std::size_t index) {
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[3 * index + i]]; };
    return {corner(0), corner(1), corner(2)};
}

/// Negative for a solid that is inside out. Measured from a point off every axis, so that a hole shows.
float Volume(const MeshData& mesh) {
    const Vec3 from{7, 11, 13};
    // Kept in double because large terms of both signs cancel when measuring from a distant point.
    double volume = 0;
    for (std::size_t i = 0; i < mesh.TriangleCount(); ++i) {
        const auto [a, b, c] = Triangle(mesh, i);
        volume += Dot(a.position - from, Cross(b.position - a.position, c.position - a.position)) / 6;
    }
    return static_cast<float>(volume);
}

TEST(Shapes, EverySolidIsClosedFacesOutwardAndHasItsVolume) {
    // Sizes are half extents: [1, 2, 3] is a box of 2 by 4 by 6, or 48. The rounded box splits
    // into a core of 1, six slabs making 3, twelve quarter cylinders making 0.75 pi and eight
    // corners making one ball, pi / 6. The torus has a hexagonal section of area 2.598, carried
    // round 4 pi. The L-shaped polygon comes in both windings, once with a point on a straight
    // edge, and both must give 3 * 2 = 6.
    const std::pair<const char*, float> solids[] = {
        {"{shape: Ellipsoid, size: [1, 2, 3], sides: 40}", 8 * kPi},
        {"{shape: Box, size: [1, 2, 3]}", 48},
        {"{shape: Box, size: 1, corner: 0.5, count: 6}", 1 + 3 + 0.75f * kPi + kPi / 6},
        {"{shape: Cylinder, radius: 1, height: 2, corner: 0.05, sides: 40}", 2 * kPi},
        {"{shape: Cone, radius: 1, height: 3, sides: 40}", kPi},
        {"{shape: Capsule, radius: 1, height: 2, sides: 40}", 2 * kPi + 4 * kPi / 3},
        {"{shape: Torus, radius: 2, thickness: 1, sides: 40}", 4 * kPi * 2.598f},
        {"{shape: Rock, points: [[0, 0], [1, 0], [1, 1], [1, 2], [0, 2]], sides: 40, jitter: 0.02}", 2 * kPi},
        {"{shape: Tube, curve: [[0, 0, 0], [9, 0, 0], [18, 0, 0], [27, 0, 0]], radii: 1, sides: 40}", 27.33f * kPi},
        {"{shape: Crystal, radius: 1, height: 1}", 1.85f},
        {"{shape: Cap, radius: 1, height: 1}", 2.2f},
        {"{shape: Polygon, points: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], height: 2}", 6},
        {"{shape: Polygon, points: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0], [0, 0]], height: 2}", 6},
        {"{shape: Ring, innerRadius: 1, radius: 2, sides: 40}", 3 * kPi},
        {"{shape: Ring, innerRadius: 1, radius: 2, arc: 240, sides: 40}", 2 * kPi},
        {"{shape: Box, size: 1, position: [3, 0, 0], mirror: X, repeat: {count: 3, offset: [0, 3, 0]}}", 48},
    };
    for (const auto& [shape, volume] : solids) {
        SCOPED_TRACE(shape);
        const TestWorld world;
        const MeshData& mesh = BuildShape(world, shape);
        // The 4 percent leaves room for flat facets; a circle of 40 sides, for example, has 0.4
        // percent less area than a true one.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.04f);
        for (std::size_t i = 0; i < mesh.TriangleCount(); ++i) {
            const auto [a, b, c] = Triangle(mesh, i);
            // The vertex normals must agree with the side the winding faces; volume alone would
            // miss normals that point inward.
            ASSERT_GT(Dot(a.normal + b.normal + c.normal, Cross(b.position - a.position, c.position - a.position)), 0);
        }
    }
}

TEST(Shapes, AVariantRecoloursWhatItIncludes) {
    const TestWorld world;
    world.Define("tree", R"(
type: ShapeMesh
palette: {leaf: "#00FF00", bark: "#000000"}
shapes: [{shape: Cone, color: bark}, {color: leaf, shapes: [{shape: Cluster}]}]
)");
    world.Define("grove", "{type: ShapeMesh, shapes: [{include: tree, scatter: {count: 3}}]}");
    std::set<std::array<float, 3>> colors;
    // The new leaf colour has to pass through extends to grove and on through its include to tree,
    // while bark keeps the colour tree gave it.
    for (const Vertex& vertex : Build(world, "autumn", "{extends: grove, palette: {leaf: '#FF0000'}}").vertices) {
        colors.insert({vertex.color.r, vertex.color.g, vertex.color.b});
    }
    EXPECT_EQ(colors, (std::set<std::array<float, 3>>{{0, 0, 0}, {1, 0, 0}}));
}

TEST(Shapes, AScatterKeepsToItsRingAndToItsSeed) {
    const TestWorld world;
    const std::string yaml =
        "{type: ShapeMesh, shapes: [{shape: Box, size: 0.01, scatter: {count: 30, area: [4, 0, 4], hole: 0.5}}]}";
    const MeshData& mesh = Build(world, "first", yaml);
    // The outer radius is 4 and the hole takes half of it, so centres lie between 2 and 4, which
    // is 3 give or take 1. The extra 0.02 covers the box's own corners, 0.017 from its centre.
    for (const Vertex& vertex : mesh.vertices) ASSERT_NEAR(Length(vertex.position), 3, 1.02f);
    // The same text under another name must scatter alike, so the name plays no part in the random
    // placing.
    EXPECT_EQ(Build(world, "again", yaml).vertices[0].position, mesh.vertices[0].position);
    EXPECT_NE(Build(world, "other", "{extends: first, seed: 1}").vertices[0].position, mesh.vertices[0].position);
}

TEST(Shapes, AFaultyDescriptionDoesNotLoad) {
    // In order: a colour missing from the palette, a one-point profile inside a group, a one-point
    // curve, too few sides, and a mesh that includes itself.
    for (const char* shape : {"{shape: Box, color: moss}", "{shapes: [{shape: Lathe, points: [[0, 0]]}]}",
                              "{shape: Tube, curve: [[0, 0, 0]]}", "{shape: Cone, sides: 2}", "{include: mesh}"}) {
        const TestWorld world;
        EXPECT_THROW(BuildShape(world, shape), DataError) << shape;
    }
}

}  // namespace
}  // namespace vf

/*
 * Checks the meshes figures are made of, from a plain polygonised ball up to each listed figure at
 * each level of detail. Signed volume and edge matching are the shared measures: the first tells
 * size and facing, the second whether the surface is closed. Both work on corner positions taken
 * through the index list, so vertices that are split for colour or normals don't disturb them. The
 * remaining tests cover painted markings, muscle, bone spreading and load errors.
 */
#include <set>

#include "engine/base/text.h"
#include "engine/figure/figure.h"
#include "engine/geometry/figure/surface_nets.h"
#include "support/test_world.h"

namespace vf {
namespace {

// The field is the signed distance to the sphere, negative inside, and the bounds touch the ball
// on all six sides.
MeshData Ball(float radius, float cell) {
    return Polygonise([=](const Vec3& point) { return Length(point) - radius; }, Vec3(-radius), Vec3(radius), cell);
}

std::array<Vec3, 3> Corners(const MeshData& mesh, std::size_t triangle) {
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[triangle * 3 + i]].position; };
    return {corner(0), corner(1), corner(2)};
}

/// Negative for a surface that is inside out.
float Volume(const MeshData& mesh) {
    // Adds up signed tetrahedra between the origin and each triangle. On a closed surface the
    // parts outside cancel, wherever the origin lies.
    float volume = 0;
    for (std::size_t triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
        const auto [a, b, c] = Corners(mesh, triangle);
        volume += Dot(a, Cross(b, c)) / 6;
    }
    return volume;
}

/// Whether every edge is met by one that runs the other way, comparing positions.
bool IsWatertight(const MeshData& mesh) {
    // Multisets keep repeats, so an edge used twice in one direction needs two partners in the
    // other. Coordinates are compared exactly: corners that nearly meet count as a crack.
    std::multiset<std::array<float, 6>> edges, reversed;
    for (std::size_t triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
        const auto corners = Corners(mesh, triangle);
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec3& a = corners[i];
            const Vec3& b = corners[(i + 1) % 3];
            edges.insert({a.x, a.y, a.z, b.x, b.y, b.z});
            reversed.insert({b.x, b.y, b.z, a.x, a.y, a.z});
        }
    }
    return edges == reversed;
}

std::vector<const Figure*> WholeCast(const TestWorld& world) {
    std::vector<const Figure*> cast;
    for (const std::string& path : world->Assets().Files().List("figures")) {
        // Paths with a name that starts with an underscore are left out of the cast, as are those
        // for which Find gives no Figure.
        if (path.find("/_") != std::string::npos) continue;
        if (const Figure* figure = world->Assets().Find<Figure>(path)) cast.push_back(figure);
    }
    return cast;
}

TEST(SurfaceNets, CoversABallWithAClosedSurfaceThatFacesOut) {
    const MeshData ball = Ball(0.5f, 0.04f);

    EXPECT_TRUE(IsWatertight(ball));
    EXPECT_NEAR(Volume(ball), 0.5236f, 0.005f);
    // Holds only if the normal has unit length, points outward and the vertex lies on the sphere
    // of radius 0.5.
    for (const Vertex& vertex : ball.vertices) ASSERT_TRUE(Near(vertex.normal * 0.5f, vertex.position));
}

TEST(Marking, AStripeThinnerThanTheTrianglesKeepsItsAreaAndOpensNoCracks) {
    MeshData ball = Ball(0.5f, 0.1f);
    Marking stripe;
    // The band runs from y = 0.11 to 0.13, a fifth of the 0.1 cell, so triangles have to be cut
    // along its edges to keep the area right.
    stripe.box = Vec4(-1, 0.11f, 1, 0.13f);
    stripe.depth = {0, 1};
    const Coat red{stripe.Regions(Mat4(1)).at(0), [](Vertex& vertex) { vertex.color = {1, 0, 0, 1}; }};

    ApplyCoats(ball, {&red, 1});

    float paintedArea = 0;
    for (std::size_t triangle = 0; triangle < ball.TriangleCount(); ++triangle) {
        const auto [a, b, c] = Corners(ball, triangle);
        // Red has no green, so a zero there marks a painted triangle. Looking at one corner is
        // enough when coats end on triangle edges.
        if (ball.vertices[ball.indices[triangle * 3]].color.g == 0) paintedArea += Length(Cross(b - a, c - a)) / 2;
    }
    // A slice of a sphere has the area 2 * pi * radius * height wherever it is cut. The depth
    // range takes in only the front half, which leaves pi * 0.5 * 0.02, about 0.031.
    const float halfOfABandRoundTheBall = kPi * 0.5f * 0.02f;
    EXPECT_NEAR(paintedArea, halfOfABandRoundTheBall, 0.002f);
    EXPECT_TRUE(IsWatertight(ball));
}

TEST(Sculpt, TheTorsoThinsWithoutMuscleAndItsArmsFollowTheirOwnBones) {
    const TestWorld world;
    const auto& torso = world->Assets().Require<Sculpt>("figures/sculpts/torso");
    const MeshData& thin = torso.Data(1);
    MeshData strong = thin;
    // The morph holds whole positions at full muscle, not offsets, so they replace the thin ones.
    // Index i means the same vertex in vertices, morph and skin.
    for (std::size_t i = 0; i < strong.vertices.size(); ++i) strong.vertices[i].position = thin.morph[i].position;

    EXPECT_GT(Volume(thin), 0.03f);
    EXPECT_GT(Volume(strong), 2.5f * Volume(thin));
    const std::vector<std::string> bones = torso.skeleton->BoneNames();
    for (std::size_t i = 0; i < strong.vertices.size(); ++i) {
        const float x = strong.vertices[i].position.x;
        ASSERT_NEAR(glm::dot(thin.skin[i].weights, Vec4(1)), 1, 1e-4f);
        // Beyond 0.82 from the middle the first listed bone must be the forearm of that side, with
        // the left at negative x.
        if (std::abs(x) > 0.82f) {
            ASSERT_EQ(bones[thin.skin[i].bones[0]], x < 0 ? "ForearmL" : "ForearmR");
        }
    }
}

TEST(Skeleton, MuscleMovesAShoulderOutAlongTheTurnedChestAndTakesTheHandAlong) {
    const TestWorld world;
    const auto& skeleton = world->Assets().Require<Skeleton>("figures/skeleton");
    const Mat4 facingRight = Compose({}, Euler(0, 90, 0), Vec3(1));
    // Each bone starts from the same turned matrix, so whatever differs after the two Spread calls
    // comes from muscle alone.
    std::vector<Mat4> thin(skeleton.BoneNames().size(), facingRight), strong = thin;

    skeleton.Spread(thin, 0);
    skeleton.Spread(strong, 1);

    const auto moved = [&](const std::string& name) {
        const int bone = skeleton.Sites(name).at(0).bone;
        return Vec3(strong[bone][3] - thin[bone][3]);
    };
    // A quarter turn to the right takes the body's own right from +x to -z, so the right hand
    // moves 0.15 along -z and the left the opposite way.
    EXPECT_TRUE(Near(moved("HandR"), {0, 0, -0.15f}));
    EXPECT_TRUE(Near(moved("HandL"), {0, 0, 0.15f}));
    EXPECT_TRUE(Near(moved("Head"), {}));
}

TEST(Figure, TheWholeCastBuildsWithinWhatASoftwareRasteriserCanDraw) {
    // Limits for body, face and hat together, one per level of detail. The array is sized by
    // kMaxLods, so a new level without a number here gets a limit of zero and fails.
    constexpr std::array<std::size_t, Mesh::kMaxLods> kMostTriangles{24000, 8000, 4000};
    const TestWorld world;
    const std::vector<const Figure*> cast = WholeCast(world);
    // Without this an empty listing would pass, as the loop would check nothing.
    ASSERT_FALSE(cast.empty());
    for (const Figure* figure : cast) {
        for (int lod = 0; lod < Mesh::kMaxLods; ++lod) {
            std::size_t triangles = 0;
            for (const FigurePart part : {FigurePart::Body, FigurePart::Face, FigurePart::Hat}) {
                const MeshData& mesh = figure->MeshOf(part)->Data(lod);
                triangles += mesh.TriangleCount();
                EXPECT_GT(Volume(mesh), 0) << figure->Path();
            }
            EXPECT_LE(triangles, kMostTriangles[lod]) << figure->Path() << " at level " << lod;
        }
    }
}

TEST(Figure, APieceThatCannotBeBuiltIsALoadError) {
    const std::pair<const char*, const char*> kFaults[] = {
        {"{bone: Tail}", "no bone 'Tail'"},
        {"{bone: Head, markings: [{bone: Tail}]}", "no bone 'Tail'"},
        {"{bone: Head, shapes: [{shape: Box, color: mauve}]}", "no 'mauve'"},
        {"{shapes: [{shape: Box}]}", "needs a bone"},
        {"{bone: Head, flexible: true}", "chain of bones"},
    };
    for (const auto& [piece, complaint] : kFaults) {
        const TestWorld world;
        world.Define("faulty", Concat("extends: figures/skins/hero\npieces: {extra: ", piece, "}"));
        try {
            world->Assets().Load("faulty");
            // Reached only when Load doesn't throw. A DataError must also carry the expected
            // complaint, so that a piece failing for another reason is noticed.
            ADD_FAILURE() << piece << " loaded";
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(complaint), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace vf

/*
 * Checks when the levels of a mesh are generated, which one is drawn, and how long its triangles
 * stay in memory. The tests share a mesh that counts its own generations: the first lets worker
 * threads and the test thread ask for the same levels, while the others draw it through a camera
 * and compare triangle counts.
 */
#include <atomic>

#include "engine/geometry/mesh_workers.h"
#include "engine/render/mesh_renderer.h"
#include "support/drawn_world.h"

namespace vf {
namespace {

/// Has one triangle more at each finer level, and counts how often each is generated.
class CountingMesh : public Mesh {
public:
    int LodCount() const override { return kMaxLods; }

    // Mutable because `Generate` is const, and atomic because worker threads call it too.
    mutable std::array<std::atomic<int>, kMaxLods> generated{};

private:
    MeshData Generate(int lod) const override {
        ++generated.at(lod);
        MeshData data{.vertices = {{.position = -kUp}, {.position = kUp}, {.position = kRight}}};
        // Level 0 gets `kMaxLods` triangles and each coarser level one fewer, so a triangle count
        // tells which level was drawn: 3, 2 or 1.
        for (int level = lod; level < kMaxLods; ++level) data.indices.insert(data.indices.end(), {0, 1, 2});
        return data;
    }
};

TEST(Mesh, ALevelIsGeneratedOnceWhoeverAsksFirst) {
    const std::array<CountingMesh, 50> meshes{};
    {
        MeshWorkers workers;
        for (const CountingMesh& mesh : meshes) workers.Add(mesh);
        // Runs while the workers are still busy, so both sides race for level 0. Levels 1 and 2
        // are left to the workers, and the counts below show that these are generated as well,
        // once each.
        for (const CountingMesh& mesh : meshes) EXPECT_EQ(mesh.Data(0).TriangleCount(), 3U);
        while (!workers.IsIdle()) std::this_thread::yield();
    }
    for (const CountingMesh& mesh : meshes) {
        for (const auto& count : mesh.generated) EXPECT_EQ(count, 1);
    }
}

TEST(Mesh, IsGeneratedOnlyWhenDrawnAndCoarserFromAfar) {
    DrawnWorld world;
    auto& mesh = world->Assets().Create<CountingMesh>();
    world.Spawn("Camera: {fieldOfView: 2}");
    auto& renderer = world.Spawn<MeshRenderer>("MeshRenderer: {material: materials/scenery/far}");
    renderer.mesh = &mesh;
    world.Step();
    for (const auto& count : mesh.generated) EXPECT_EQ(count, 0);

    // The triangle is 2 m high. With a field of view of 2 degrees the view is about 2.8 m high at
    // 80 m, 0.7 m at 20 m and 0.17 m at 5 m, so the mesh looms larger at each step.
    for (const auto& [distance, triangles] : {std::pair{80.0f, 1U}, {20.0f, 2U}, {5.0f, 3U}}) {
        renderer.node().Position({0, 0, distance});
        world.Picture();
        EXPECT_EQ(world->Get<Graphics>().TrianglesDrawn(), triangles) << distance;
    }
}

TEST(Mesh, LeavesMemoryOnceOnTheDeviceUnlessSomethingElseReadsIt) {
    DrawnWorld world;
    auto& drawnOnly = world->Assets().Create<CountingMesh>();
    auto& alsoRead = world->Assets().Create<CountingMesh>();
    // Reading through `Data` before the mesh is drawn is what makes it keep its triangles;
    // `Generated` below only looks at what is held.
    EXPECT_EQ(alsoRead.Data(0).TriangleCount(), 3U);
    world.Spawn("Camera: {fieldOfView: 2}");
    for (CountingMesh* mesh : {&drawnOnly, &alsoRead}) {
        auto& renderer = world.Spawn<MeshRenderer>("MeshRenderer: {material: materials/scenery/far}");
        renderer.mesh = mesh;
        renderer.node().Position({0, 0, 5});
    }
    world.Picture();
    EXPECT_EQ(drawnOnly.Generated(0).TriangleCount(), 0U);
    EXPECT_EQ(alsoRead.Generated(0).TriangleCount(), 3U);

    // A late reader gets the triangles back, and keeps them.
    EXPECT_EQ(drawnOnly.Data(0).TriangleCount(), 3U);
    // Has no effect any more, since the mesh has been read by now. The second generation was the
    // price of dropping the triangles after drawing.
    drawnOnly.DropTriangles(0);
    EXPECT_EQ(drawnOnly.Generated(0).TriangleCount(), 3U);
    EXPECT_EQ(drawnOnly.generated[0], 2);
    EXPECT_EQ(alsoRead.generated[0], 1);
}

}  // namespace
}  // namespace vf

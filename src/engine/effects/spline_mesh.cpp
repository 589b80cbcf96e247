/*
 * Bends one copy of a tile mesh along each curve of the Spline on the same node. LateStep compares
 * the current tile, rotation and path with those of the last BentMesh, and on a difference builds
 * a new one and gives it to the MeshRenderer.
 */
#include "engine/effects/spline_mesh.h"

#include "engine/data/describe.h"
#include "engine/geometry/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace vf {

/// One state of the spline. Like any mesh it is generated only if it is drawn.
class SplineMesh::BentMesh : public Mesh {
public:
    // The tile is held by reference and must outlive this mesh; the path is a copy, so later edits
    // show up as a difference.
    BentMesh(const Mesh& tile, Vec3 rotation, SplinePath path)
        : tile_(tile), rotation_(rotation), path_(std::move(path)) {}

    bool Shows(const Mesh& tile, Vec3 rotation, const SplinePath& path) const {
        // Tiles are compared by address, so a change inside the same tile goes unnoticed.
        return &tile == &tile_ && rotation == rotation_ && path == path_;
    }

private:
    MeshData Generate(int /*lod*/) const override {
        MeshData straight = tile_.Data();
        // Turned before bending, because Bent lays the x axis along the curve.
        straight.Transform(Compose({}, Euler(rotation_), Vec3(1)));
        MeshData all;
        // Bent takes the minimum and maximum of the vertices, which must not be an empty range.
        if (straight.vertices.empty()) return all;
        for (int curve = 0; curve < path_.CurveCount(); ++curve) all.Append(Bent(straight, curve));
        return all;
    }

    MeshData Bent(MeshData mesh, int curve) const {
        // These are copies, so the loop can overwrite vertices without moving the range. For x
        // from -1 to 1, a vertex at 0 samples the middle of the curve, whatever its length.
        const auto [first, last] = std::ranges::minmax(mesh.vertices, {}, [](const Vertex& v) { return v.position.x; });
        for (Vertex& vertex : mesh.vertices) {
            const auto sample =
                path_.SampleCurve(curve, InverseLerp(first.position.x, last.position.x, vertex.position.x));
            // The tile's z stays toward the back, so a spline in the plane of the fight never twists.
            const Quat frame = LookRotation(sample.direction, kForward) * Inverse(LookRotation(kRight, kForward));
            // The sample already supplies the place along the curve, so x is dropped; the scale
            // applies to y and z.
            vertex.position = sample.position + frame * (vertex.position * Vec3(0, sample.scale));
            vertex.normal = frame * vertex.normal;
            vertex.hullNormal = frame * vertex.hullNormal;
        }
        return mesh;
    }

    const Mesh& tile_;
    Vec3 rotation_;
    SplinePath path_;
};

VF_DESCRIBE(SplineMesh) { VF_FIELDS(tile, rotation); }

SplineMesh::SplineMesh() = default;
// Defined here, where BentMesh is complete and can be deleted.
SplineMesh::~SplineMesh() = default;

void SplineMesh::Validate(const Value& source) const {
    // LateStep uses all three without checking.
    if (!tile || !node().Get<Spline>() || !node().Get<MeshRenderer>()) {
        source.Fail("needs a tile, and a Spline and a MeshRenderer on its node");
    }
}

void SplineMesh::LateStep() {
    const SplinePath& path = node().Get<Spline>()->path;
    if (bent_ && bent_->Shows(*tile, rotation, path)) return;
    bent_ = std::make_unique<BentMesh>(*tile, rotation, path);
    // Must follow at once, since replacing bent_ destroyed the mesh given out before.
    node().Get<MeshRenderer>()->mesh = bent_.get();
}

}  // namespace vf

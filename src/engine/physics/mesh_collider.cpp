/*
 * Builds a collider's convex hull from the vertices of a mesh, scaled to the node.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/data/describe.h"
#include "engine/geometry/mesh.h"

namespace vf {

VF_DESCRIBE(MeshCollider) { type.Property("mesh", &MeshCollider::SharedMesh, &MeshCollider::SharedMesh); }

Mesh* MeshCollider::SharedMesh() const { return mesh_; }

void MeshCollider::SharedMesh(Mesh* mesh) {
    mesh_ = mesh;
    Reshape();
}

Solid MeshCollider::Build(Vec3 scale) const {
    std::vector<Vec3> points;
    if (mesh_) {
        // Only the last level of detail is read. Without a mesh, Hull gets an empty list.
        for (const Vertex& vertex : mesh_->Data(mesh_->LodCount() - 1).vertices)
            points.push_back(vertex.position * scale);
    }
    return Solid::Hull(points);
}

}  // namespace vf

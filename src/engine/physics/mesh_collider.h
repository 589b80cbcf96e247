#pragma once

#include "engine/physics/collider.h"

namespace vf {

class Mesh;

/// The convex wrapping of a mesh: dents and holes are filled. A body balances about the mesh's origin.
/// It has the mesh generated even where nothing is drawn, so a box or a capsule is cheaper where one fits.
class MeshCollider : public Collider {
    VF_TYPE(MeshCollider, Collider)
public:
    Mesh* SharedMesh() const;
    void SharedMesh(Mesh* mesh);

private:
    Solid Build(Vec3 scale) const override;

    Ref<Mesh> mesh_;
};

}  // namespace vf

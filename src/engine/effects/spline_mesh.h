#pragma once

#include "engine/effects/spline.h"

namespace vf {

class Mesh;

/// Bends a copy of a mesh along each curve of the Spline on its node, and hands the result to the MeshRenderer
/// there: ropes, vines, tentacles.
class SplineMesh : public Component {
    VF_TYPE(SplineMesh, Component)
public:
    SplineMesh();
    ~SplineMesh() override;

    Ref<Mesh> tile;  ///< Its extent along x is stretched over a curve.
    Vec3 rotation;   ///< Degrees by which the tile is turned first; x rolls it around the spline.

private:
    class BentMesh;

    void Validate(const Value& source) const override;
    void LateStep() override;

    std::unique_ptr<BentMesh> bent_;
};

}  // namespace vf

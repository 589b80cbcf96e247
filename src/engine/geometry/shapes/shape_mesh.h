#pragma once

#include "engine/geometry/mesh.h"
#include "engine/geometry/shapes/shape.h"

namespace vf {

/// A mesh described in data as a list of shapes. A variant extends it and changes the palette or the seed.
class ShapeMesh : public Mesh {
    VF_TYPE(ShapeMesh, Mesh)
public:
    std::vector<Shape> shapes;
    Palette palette;
    int seed = 0;      ///< Reshuffles everything random in the shapes.
    float detail = 1;  ///< Scales the number of sides of smooth shapes.

    int LodCount() const override { return 2; }
    bool IsLoaded() const { return isLoaded_; }

private:
    void Load(const Value& source, Loader& loader) override;
    MeshData Generate(int lod) const override;

    bool isLoaded_ = false;
};

}  // namespace vf

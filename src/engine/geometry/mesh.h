#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <span>

#include "engine/data/asset.h"
#include "engine/geometry/bounding_sphere.h"
#include "engine/geometry/mesh_data.h"

namespace vf {

/// A shape that renderers and colliders share. A subclass says how to generate it; nothing is
/// generated until somebody asks, and then only once.
class Mesh : public Asset {
    VF_TYPE(Mesh, Asset)
public:
    static constexpr int kMaxLods = 3;

    /// How many levels of detail there are; level 0 is the finest.
    virtual int LodCount() const { return 1; }
    /// The level to draw when the mesh's bounds are this many pixels across.
    virtual int LodFor(float pixels) const;
    /// Lets the blend shape move joints: edits the bones' world matrices just before skinning.
    virtual void AdjustBones(std::span<Mat4> /*bones*/, float /*morph*/) const {}

    /// Generates the level, or waits for the thread that is generating it. Safe from any thread.
    const MeshData& Data(int lod = 0) const;
    /// Frees a level's triangles once the device has them, if nothing else reads them. The bind poses stay.
    void DropTriangles(int lod) const;
    /// Of the coarsest level, in the mesh's own space.
    const BoundingSphere& Bounds() const;

    /// Whether only renderers use it, and no collider, particle or other mesh.
    virtual bool IsOnlyDrawn() const { return false; }

protected:
    /// May run on a worker thread, so it must read nothing but the asset's own description.
    virtual MeshData Generate(int lod) const = 0;

private:
    struct Level {
        std::once_flag generated;
        MeshData data;
        BoundingSphere bounds;
    };

    const Level& Generated(int lod) const;

    mutable std::array<Level, kMaxLods> levels_;
};

/// A mesh that code builds. To change the shape, give the renderer a new one.
class FixedMesh : public Mesh {
public:
    explicit FixedMesh(MeshData data) : data_(std::move(data)) {}

private:
    MeshData Generate(int /*lod*/) const override { return data_; }

    MeshData data_;
};

}  // namespace vf

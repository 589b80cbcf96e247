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
    /// What is read here stays in memory for good.
    const MeshData& Data(int lod = 0) const;
    /// The same for the copy on the device, after which DropTriangles may free it. Generates the
    /// triangles again if they were freed.
    const MeshData& DataForDevice(int lod) const;
    /// The level as it is: its triangles may have been freed, but its bind poses stay.
    const MeshData& Generated(int lod) const;
    /// Without waiting: whether a thread has finished generating the level.
    bool IsGenerated(int lod) const;
    /// Frees a level's triangles once the device has them, unless something has read them with Data.
    void DropTriangles(int lod) const;
    /// Of the coarsest level, in the mesh's own space.
    const BoundingSphere& Bounds() const;

    /// Whether only renderers use it, and no collider, particle or other mesh, so that it can go to the
    /// device as soon as it is generated.
    virtual bool IsOnlyDrawn() const { return false; }

protected:
    /// May run on a worker thread, so it must read nothing but the asset's own description.
    virtual MeshData Generate(int lod) const = 0;

private:
    enum class Use { Poses, Triangles, KeptTriangles };

    struct Level {
        std::mutex mutex;
        bool isGenerated = false;
        bool isDropped = false;
        bool isKept = false;
        MeshData data;
        BoundingSphere bounds;
    };

    const Level& Prepared(int lod, Use use) const;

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

#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "engine/geometry/figure/lump.h"
#include "engine/geometry/mesh.h"

namespace vf {

class Skeleton;

/// A smooth, unpainted surface over lumps that melt into each other: a torso, a head, a fist.
/// Every figure that uses it shares the one generated mesh.
///
/// With a skeleton it is skinned to the lumps' bones, and its blend shape runs from thin to strong.
class Sculpt : public Mesh {
    VF_TYPE(Sculpt, Mesh)
public:
    Ref<Skeleton> skeleton;
    std::map<std::string, Lump> lumps;
    float cell = 0.02f;  ///< Metres between vertices before simplifying. Halving it costs four times as much.
    float creases = 1;   ///< 0..1: how dark its folds are drawn.
    /// Metres by which each level of detail may stray from the true surface.
    std::array<float, kMaxLods> tolerances{0.0015f, 0.005f, 0.013f};

    int LodCount() const override { return kMaxLods; }

private:
    void Load(const Value& source, Loader& loader) override;
    MeshData Generate(int lod) const override;
    std::vector<PlacedLump> Place(bool strong) const;
    MeshData Carve() const;

    mutable std::mutex carving_;
    /// The surface before simplifying, kept only until each level has been made from it.
    mutable std::shared_ptr<const MeshData> finest_;
    mutable unsigned levelsMade_ = 0;  ///< A bit for each level.
};

}  // namespace vf

/*
 * Turns a set of lumps into a mesh and simplifies it for each level of detail. Place puts the
 * lumps into the figure, SurfaceOf joins them into one distance function, and Carve polygonises
 * that. With a skeleton, Carve places the lumps a second time without muscle, carries the strong
 * vertices over to the thin shape and settles them there; the strong shape stays behind as the
 * morph. Generate carves once and shares the result between levels.
 */
#include "engine/geometry/figure/sculpt.h"

#include <limits>

#include "engine/data/describe.h"
#include "engine/geometry/figure/simplify.h"
#include "engine/geometry/figure/skeleton.h"
#include "engine/geometry/figure/skinning.h"
#include "engine/geometry/figure/surface_nets.h"

namespace vf {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr float kFinestCell = 0.005f;
/// Metres from a lump at which its pull on a vertex has fallen to about a third.
constexpr float kPullFalloff = 0.025f;
/// Metres above the surface at which the other side of a fold is felt for.
constexpr float kCreaseProbe = 0.03f;
constexpr int kRelaxations = 5;
constexpr float kThinCreases = 0.7f;
constexpr float kThinNormalStep = 0.008f;

// Holds a reference to the lumps, so the vector must outlive the function. The order of the lumps
// matters, since each joins the result of those before it.
DistanceFunction SurfaceOf(const std::vector<PlacedLump>& lumps) {
    return [&lumps](const Vec3& point) {
        float distance = kFar;
        for (const PlacedLump& lump : lumps) distance = lump.Join(distance, point);
        return distance;
    };
}

// Over flat ground the probe is as far from the surface as it was raised, so openness is 1 and the
// crease 0. At an openness of 0.8 it is 2.3 * 0.2 - 0.1 = 0.36, and at 0.5 it is already full. The
// vertex needs its normal first.
float CreaseAt(const DistanceFunction& surface, const Vertex& vertex) {
    const float openness = surface(vertex.position + vertex.normal * kCreaseProbe) / kCreaseProbe;
    return Clamp01(2.3f * (1 - openness) - 0.1f);
}

/// Weights every vertex to the bones of the lumps near it, and moves it as those lumps thin.
void BindAndCarry(MeshData& mesh, const std::vector<PlacedLump>& strong, const std::vector<PlacedLump>& thin) {
    for (Vertex& vertex : mesh.vertices) {
        BoneInfluence influence;
        Vec3 carried;
        float total = 0;
        for (std::size_t i = 0; i < strong.size(); ++i) {
            const float pull = std::exp(-strong[i].Distance(vertex.position) / kPullFalloff);
            influence.Add(strong[i].Bone(), pull);
            // Relies on `strong` and `thin` listing the same lumps in the same order.
            carried += strong[i].Carry(vertex.position, thin[i]) * pull;
            total += pull;
        }
        mesh.skin.push_back(influence.StrongestFour());
        // The morph must take the strong shape before the next line replaces the position with the
        // thin one, a mean weighted by pull.
        mesh.morph.push_back({vertex.position, vertex.normal, vertex.crease});
        vertex.position = carried / total;
    }
}

/// Draws every vertex towards its neighbours and back onto the surface, which irons out folded triangles.
void Relax(MeshData& mesh, const DistanceFunction& surface) {
    std::vector<Vec4> neighbours(mesh.vertices.size());
    for (std::size_t corner = 0; corner < mesh.indices.size(); ++corner) {
        // The following corner of the same triangle: corner 5 leads to 3. On a closed surface this
        // counts each neighbour once, as the triangles on either side of an edge run along it in
        // opposite directions. The w component counts the neighbours.
        const std::size_t next = corner - corner % 3 + (corner + 1) % 3;
        neighbours[mesh.indices[corner]] += Vec4(mesh.vertices[mesh.indices[next]].position, 1);
    }
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
        Vec3& position = mesh.vertices[i].position;
        position = ProjectOntoSurface(surface, Lerp(position, Vec3(neighbours[i]) / neighbours[i].w, 0.5f));
    }
}

void SettleOnto(MeshData& mesh, const DistanceFunction& surface, float creases) {
    for (int pass = 0; pass < kRelaxations; ++pass) Relax(mesh, surface);
    for (Vertex& vertex : mesh.vertices) {
        // Comes after the last pass, when positions are final, and before the crease, which is
        // probed along this normal.
        vertex.normal = SurfaceNormal(surface, vertex.position, kThinNormalStep);
        vertex.crease = CreaseAt(surface, vertex) * creases;
    }
}

}  // namespace

VF_DESCRIBE(Sculpt) { VF_FIELDS(skeleton, lumps, cell, creases, tolerances); }

void Sculpt::Load(const Value& source, Loader& loader) {
    Mesh::Load(source, loader);
    if (lumps.empty()) source.Fail("a sculpt needs lumps");
    if (cell < kFinestCell) source.Fail("the cell is too small");
    for (const auto& [name, lump] : lumps) {
        // With a skeleton, a lump's bone must have at least one site in it; without one, the lump
        // must name no bone.
        const bool hasItsBone = skeleton ? !skeleton->Sites(lump.bone).empty() : lump.bone.empty();
        if (!hasItsBone) source.Require("lumps").Require(name).Fail("there is no bone '" + lump.bone + "'");
    }
}

MeshData Sculpt::Generate(int lod) const {
    std::shared_ptr<const MeshData> finest;
    {
        const std::scoped_lock lock(carving_);
        if (!finest_) finest_ = std::make_shared<const MeshData>(Carve());
        // This copy keeps the mesh alive while it is simplified outside the lock, even if another
        // thread drops `finest_` meanwhile.
        finest = finest_;
    }
    MeshData level = Simplified(*finest, tolerances[lod]);
    const std::scoped_lock lock(carving_);
    levelsMade_ |= 1U << lod;
    // Once every level's bit is set the fine mesh is released. A later call for any level carves
    // it again and releases it straight afterwards.
    if (levelsMade_ == (1U << kMaxLods) - 1) finest_.reset();
    return level;
}

std::vector<PlacedLump> Sculpt::Place(bool strong) const {
    // Broad masses go first: a soft blend added later would fill the creases between fine features.
    std::vector<const Lump*> ordered;
    for (const auto& [name, lump] : lumps) ordered.push_back(&lump);
    // Equal blends stay in order of name. `strong` plays no part in the order, so both placements
    // match index by index.
    std::ranges::stable_sort(ordered, std::greater(), &Lump::blend);

    const Mat4 flip = Compose({}, kNoRotation, {-1, 1, 1});
    std::vector<PlacedLump> placed;
    for (const Lump* lump : ordered) {
        std::vector<BoneSite> sites = skeleton ? skeleton->Sites(lump->bone, lump->mirror) : std::vector<BoneSite>(1);
        if (!skeleton && lump->mirror) sites.push_back({0, flip, flip});
        const LumpMeasures& measures = strong || !lump->thin ? *lump : *lump->thin;
        for (const BoneSite& site : sites)
            placed.emplace_back(*lump, measures, strong ? site.strong : site.thin, site.bone);
    }
    return placed;
}

MeshData Sculpt::Carve() const {
    const std::vector<PlacedLump> strong = Place(true);
    const DistanceFunction surface = SurfaceOf(strong);
    // Inside out at first, so that the first lump sets both corners.
    Vec3 low(kFar), high(-kFar);
    for (const PlacedLump& lump : strong) lump.Enclose(low, high);

    MeshData mesh = Polygonise(surface, low, high, cell);
    for (Vertex& vertex : mesh.vertices) vertex.crease = CreaseAt(surface, vertex) * creases;
    if (skeleton) {
        const std::vector<PlacedLump> thin = Place(false);
        // Needs the creases set above, since it stores them in the morph; SettleOnto then gives
        // the thin shape its own.
        BindAndCarry(mesh, strong, thin);
        SettleOnto(mesh, SurfaceOf(thin), creases * kThinCreases);
    }
    return mesh;
}

}  // namespace vf

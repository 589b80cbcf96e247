/*
 * Turns the bones into the matrices that the skinned shader reads. UpdatePose works them out for
 * the chosen level of detail, and SetPose hands the same rows to each pass that follows.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/data/describe.h"
#include "engine/geometry/mesh.h"
#include "engine/render/gl/program.h"

namespace vf {
namespace {

Mat4 BindPose(const MeshData& data, std::size_t bone, float morph) {
    // A bone beyond the bind poses gets the identity, and one without a morphed bind pose keeps
    // its plain one.
    if (bone >= data.bindPoses.size()) return Mat4(1);
    if (bone >= data.morphBindPoses.size()) return data.bindPoses[bone];
    return LerpUnclamped(data.bindPoses[bone], data.morphBindPoses[bone], morph);
}

}  // namespace

VF_DESCRIBE(SkinnedMeshRenderer) { VF_FIELDS(bones, blendShapeWeight); }

void SkinnedMeshRenderer::BlendShapeWeight(int shape, float weight) {
    if (shape == 0) blendShapeWeight = weight;
}

std::optional<BoundingSphere> SkinnedMeshRenderer::Bounds() const {
    // A limp body leaves its node behind, and a raised arm reaches beyond the bind pose.
    constexpr float kReach = 1.25f;
    if (!mesh) return std::nullopt;
    // Only the y scale is read: a radius of 2 at scale 1 becomes 2.5.
    return BoundingSphere{Bone(0).Position(), mesh->Bounds().radius * std::abs(Bone(0).Scale().y) * kReach};
}

void SkinnedMeshRenderer::UpdatePose(int lod) {
    const MeshData& data = mesh->Generated(lod);
    // A mesh without bind poses still gets one matrix, which is the node's own if `bones` is
    // empty.
    const auto count = std::clamp<std::size_t>(data.bindPoses.size(), 1, MeshData::kMaxBones);
    std::array<Mat4, MeshData::kMaxBones> poses;
    for (std::size_t bone = 0; bone < count; ++bone) poses[bone] = Bone(bone).DrawnMatrix();
    mesh->AdjustBones(std::span(poses).first(count), Morph());

    boneRows_.clear();
    for (std::size_t bone = 0; bone < count; ++bone) {
        // Undoes the bind pose, then applies the bone's. The last row of such a matrix is (0, 0,
        // 0, 1), so three are enough: 20 bones take 60 vectors.
        const Mat4 rows = glm::transpose(poses[bone] * BindPose(data, bone, Morph()));
        boneRows_.insert(boneRows_.end(), {rows[0], rows[1], rows[2]});
    }
}

void SkinnedMeshRenderer::SetPose(const gl::Program& program) const {
    program.Set("uBones", boneRows_);
    program.Set("uMorph", Morph());
}

}  // namespace vf

#pragma once

#include "engine/render/mesh_renderer.h"

namespace vf {

/// Draws a mesh that bends with its bones, and has one blend shape.
class SkinnedMeshRenderer : public MeshRenderer {
    VF_TYPE(SkinnedMeshRenderer, MeshRenderer)
public:
    std::vector<Ref<Node>> bones;  ///< In the order of the mesh's bind poses; the first is the body's middle.
    float blendShapeWeight = 0;    ///< From 0 to 100.

    /// Only shape 0 exists; any other reads as 0 and ignores what is set.
    float BlendShapeWeight(int shape) const { return shape == 0 ? blendShapeWeight : 0; }
    void BlendShapeWeight(int shape, float weight);

    std::optional<BoundingSphere> Bounds() const override;

private:
    bool IsSkinned() const override { return true; }
    void UpdatePose(int lod) override;
    void SetPose(const gl::Program& program) const override;
    float Morph() const { return Clamp01(blendShapeWeight / 100); }
    const Node& Bone(std::size_t index) const { return index < bones.size() && bones[index] ? *bones[index] : node(); }

    std::vector<Vec4> boneRows_;
};

}  // namespace vf

#pragma once

#include "engine/render/renderer.h"

namespace vf {

class Mesh;
class Spherify;

namespace gl {
class Geometry;
class Program;
}  // namespace gl

/// Draws a mesh at its node, at the level of detail that suits its size on screen, with an ink line if
/// the material has an "_Outline".
class MeshRenderer : public Renderer {
    VF_TYPE(MeshRenderer, Renderer)
public:
    Ref<Mesh> mesh;
    Ref<Spherify> inflation;  ///< Set by the Spherify above it.

    std::optional<BoundingSphere> Bounds() const override;
    void Draw(DrawContext& context) override;
    void DrawSilhouette(DrawContext& context) override;
    void WarmUp(DrawContext& context) const override;

protected:
    virtual bool IsSkinned() const { return false; }
    /// Works out where the level of detail is in this frame, for SetPose to hand to each pass.
    virtual void UpdatePose(int lod);
    virtual void SetPose(const gl::Program& program) const;

private:
    enum class Pass { Surface, Outline, Silhouette };

    const gl::Geometry& Prepare(DrawContext& context);
    void DrawPass(DrawContext& context, const gl::Geometry& geometry, Pass pass, bool dissolving) const;

    Mat4 pose_;
};

}  // namespace vf

#pragma once

#include <memory>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/target.h"
#include "engine/render/shader_library.h"
#include "engine/render/view.h"

namespace vf {

class Lighting;
class Material;
class MeshCache;

/// A corner of triangles that are built anew in each frame. A shader reads it at locations 0, 1 and 2.
struct ColoredVertex {
    Vec3 position;  ///< In the world.
    Vec2 uv;
    Vec4 color{1};
};

/// What renderers, image effects and overlays draw with.
class DrawContext {
public:
    DrawContext(ShaderLibrary& shaderLibrary, MeshCache& meshCache);

    ShaderLibrary& shaders;
    MeshCache& meshes;
    View view;
    std::size_t triangles = 0;  ///< Drawn so far in this frame.

    /// Frees the scratch targets that the last frame did not use.
    void BeginFrame();
    /// Tells all shaders what is being drawn. `inkScale` multiplies the width of outlines.
    void SetView(const View& newView, const Lighting* lighting, float inkScale = 1);

    /// Puts a material's shader, properties and blending in force. `features` adds to its own, separated by spaces.
    const gl::Program& Use(const Material& material, std::string_view features = {});
    void DrawTriangles(const Material& material, std::span<const ColoredVertex> vertices,
                       std::span<const std::uint32_t> indices);

    /// Covers `destination` using a shader that is in use, with `source` as its "_MainTex".
    static void Cover(const gl::Program& program, const gl::Texture& source, gl::Surface destination);
    /// Copies and scales a picture.
    void Copy(const gl::Texture& source, gl::Surface destination);
    /// A target that is the caller's until the frame ends.
    gl::Target& Scratch(IVec2 size, gl::PixelFormat format, gl::Depth depth = gl::Depth::Without);

    const gl::Texture& Black() const { return black_; }

private:
    struct ScratchTarget {
        std::unique_ptr<gl::Target> target;
        bool taken = false;
    };

    gl::FrameBlock frame_;
    gl::Geometry triangles_{gl::Geometry::Usage::Changing};
    gl::Texture white_;
    gl::Texture black_;
    std::vector<ScratchTarget> scratch_;
};

}  // namespace vf

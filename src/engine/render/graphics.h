#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/draw_context.h"
#include "engine/render/mesh_cache.h"
#include "engine/render/warm_up.h"
#include "engine/scene/system.h"

namespace vf {

class Camera;
class Snapshot;
class World;
struct RenderScene;

/// Draws the world. World::Get makes it, which needs a gl::Context that outlives the world; a world
/// that is never drawn has none. Draw between frames, never inside one.
class Graphics : public System {
public:
    explicit Graphics(World& world);

    /// Draws to the window, which is as large as the world's screen.
    void Draw();
    /// Also starts preparing whatever was loaded since the last time.
    void Draw(gl::Surface screen);
    /// Draws the same picture into memory, preparing only what it shows.
    Bitmap Capture();

    /// Whether all the meshes that were loaded at the last Draw have been generated.
    bool IsWarm() const { return warmUp_.IsDone(); }
    std::size_t ShadersCompiled() const { return shaders_.CompiledCount(); }
    std::size_t TrianglesDrawn() const { return context_.triangles; }

private:
    void Shutdown() override { warmUp_.Stop(); }
    void DrawFrame(gl::Surface screen);
    void TakeSnapshot(const Snapshot& snapshot);
    void DrawCamera(const Camera& camera, std::span<Camera* const> laidOver, gl::Surface output, float resolution);
    void DrawScene(const Camera& camera, IVec2 size, float inkScale);
    const gl::Texture& ApplyEffects(const Camera& camera, const gl::Texture& scene);
    void SmoothEdges(const gl::Texture& picture, gl::Surface output);

    World& world_;
    RenderScene& scene_;
    ShaderLibrary shaders_;
    MeshCache meshes_;
    DrawContext context_;
    WarmUp warmUp_;
};

}  // namespace vf

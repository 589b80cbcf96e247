#include "engine/render/draw_context.h"

#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace vf {
namespace {

constexpr std::array<std::uint8_t, 4> kWhitePixel{255, 255, 255, 255};
constexpr std::array<std::uint8_t, 4> kBlackPixel{0, 0, 0, 255};
// Sampled as real textures are, so that a shader needs no second compilation for them.
constexpr gl::TextureOptions kPlainOptions{.filter = gl::Filter::Mipmapped};

/// Mirrors the block in shaders/common/frame.glsl, which explains each value.
struct FrameValues {
    Mat4 view;
    Mat4 projection;
    Mat4 viewProjection;
    Vec4 cameraPosition;
    Vec4 screen;
    Vec4 ink;
    Vec4 toLight{Normalized(Vec3(-0.5f, 0.62f, -0.62f)), 1};
    Vec4 lightColor{1};
    Vec4 ambientSky{1};
    Vec4 ambientEquator{1};
    Vec4 ambientGround{1};
    Vec4 fogColor{0};
    Vec4 fogRange{0, 1, 1, 0};
};

void TakeLight(FrameValues& values, const Light& light) {
    const Vec3 toLight = -light.node().Forward();
    // Shaders get the direction in camera space. A light that follows the camera is taken to be in
    // that space already, while others are rotated into it. The w part holds the sky's intensity
    // and is passed through.
    values.toLight = Vec4(light.followsCamera ? toLight : glm::mat3(values.view) * toLight, values.toLight.w);
    // A main light that is off shines black instead of falling back to the default white.
    values.lightColor = light.IsOn() ? light.color.Rgba() * light.intensity : Vec4(0);
}

void TakeLighting(FrameValues& values, const Lighting& lighting) {
    constexpr float kThinnestFog = 0.01f;
    if (lighting.mainLight) TakeLight(values, *lighting.mainLight);
    if (lighting.skybox && lighting.skybox->HasProperty("_SkyIntensity")) {
        values.toLight.w = lighting.skybox->GetFloat("_SkyIntensity");
    }
    values.ambientSky = lighting.ambientSky.Rgba();
    values.ambientEquator = lighting.ambientEquator.Rgba();
    values.ambientGround = lighting.ambientGround.Rgba();
    values.fogColor = {lighting.fogColor.Rgb(), lighting.fog ? 1 : 0};
    // Keeps the end beyond the start and the bottom below the top, so neither span is empty: a
    // start and end of 10 become 10 and 10.01.
    values.fogRange = {lighting.fogStart, std::max(lighting.fogEnd, lighting.fogStart + kThinnestFog), lighting.fogTop,
                       std::min(lighting.fogBottom, lighting.fogTop - kThinnestFog)};
}

}  // namespace

DrawContext::DrawContext(ShaderLibrary& shaderLibrary, MeshCache& meshCache)
    : shaders(shaderLibrary),
      meshes(meshCache),
      white_({1, 1}, kPlainOptions, kWhitePixel),
      black_({1, 1}, kPlainOptions, kBlackPixel) {
    // Each entry gives a shader location, a number of floats and a byte offset, and has to follow
    // any change to ColoredVertex.
    triangles_.AddStream(sizeof(ColoredVertex), {{0, 3, offsetof(ColoredVertex, position)},
                                                 {1, 2, offsetof(ColoredVertex, uv)},
                                                 {2, 4, offsetof(ColoredVertex, color)}});
}

void DrawContext::BeginFrame() {
    triangles = 0;
    // Must run before the marks are cleared, or every target would be freed. One that goes unused
    // for a whole frame is dropped here.
    std::erase_if(scratch_, [](const ScratchTarget& scratch) { return !scratch.taken; });
    for (ScratchTarget& scratch : scratch_) scratch.taken = false;
}

void DrawContext::SetView(const View& newView, const Lighting* lighting, float inkScale) {
    view = newView;
    // Without lighting, the defaults of FrameValues stay in force. The w of the camera position
    // tells perspective, 1, from orthographic, 0.
    FrameValues values{.view = view.worldToCamera,
                       .projection = view.projection,
                       .viewProjection = view.viewProjection,
                       .cameraPosition = {view.position, view.lens.orthographic ? 0 : 1},
                       .screen = {view.size.x, view.size.y, Time::Now(), Time::RealNow()},
                       .ink = Vec4(inkScale)};
    if (lighting) TakeLighting(values, *lighting);
    frame_.Set(std::as_bytes(std::span(&values, 1)));
}

const gl::Program& DrawContext::Use(const Material& material, std::string_view features) {
    using Type = gl::Program::Uniform::Type;
    std::string allFeatures(features);
    // Joins the names with spaces: "A" with a material's "B" and "C" gives "A B C".
    for (const std::string& feature : material.features) allFeatures += ' ' + feature;
    const gl::Program& program = shaders.Get(material.shader, allFeatures);
    // The uniform setters below name no program and act on the one in use, so this comes first.
    program.Use();
    for (const gl::Program::Uniform& uniform : program.Uniforms()) {
        // Only names with a leading underscore are filled from the material; other uniforms are
        // left to the caller.
        if (!uniform.name.starts_with('_')) continue;
        if (uniform.type == Type::Texture) {
            const Texture* texture = material.GetTexture(uniform.name);
            (texture ? texture->Device() : white_).Bind(uniform.unit);
        } else if (uniform.type == Type::Float) {
            gl::Program::Set(uniform, Vec4(material.GetFloat(uniform.name)));
        } else {
            gl::Program::Set(uniform, material.GetVector(uniform.name));
        }
    }
    gl::Apply(material.State());
    return program;
}

void DrawContext::DrawTriangles(const Material& material, std::span<const ColoredVertex> vertices,
                                std::span<const std::uint32_t> indices) {
    // Returns before Use, so an empty batch changes no shader or blending state.
    if (indices.empty()) return;
    Use(material);
    triangles_.SetVertices(0, std::as_bytes(vertices));
    triangles_.SetIndices(indices);
    triangles_.Draw();
    triangles += triangles_.TriangleCount();
}

void DrawContext::Cover(const gl::Program& program, const gl::Texture& source, gl::Surface destination) {
    destination.Bind();
    // Resets blending and depth state to the defaults, so that nothing left by the last material
    // affects the picture.
    gl::Apply({});
    program.Set("_MainTex", source);
    gl::DrawScreenTriangle();
}

void DrawContext::Copy(const gl::Texture& source, gl::Surface destination) {
    const gl::Program& program = shaders.Get("image/copy");
    program.Use();
    Cover(program, source, destination);
}

gl::Target& DrawContext::Scratch(IVec2 size, gl::PixelFormat format, gl::Depth depth) {
    size = glm::max(size, IVec2(1));
    for (auto& [target, taken] : scratch_) {
        const bool fits = target->Size() == size && target->Picture().Options().format == format &&
                          target->HasDepth() == (depth == gl::Depth::With);
        // The mark is set only on a target that fits, and one already taken is passed over. Two
        // equal requests in one frame thus get two targets, and both can serve again in the next.
        // A reused target is not cleared here.
        if (fits && !std::exchange(taken, true)) return *target;
    }
    // Targets are held by pointer, so references handed out earlier survive when the list grows.
    scratch_.push_back({std::make_unique<gl::Target>(size, gl::TextureOptions{format}, depth), true});
    return *scratch_.back().target;
}

}  // namespace vf

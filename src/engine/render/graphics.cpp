/*
 * Draws a whole frame: first the requested snapshots, then the cameras that fill textures, then
 * those on the screen, and last the overlays. Screen cameras share one half-float picture, which
 * passes through the first camera's image effects and edge smoothing before it reaches the output,
 * enlarged if it was drawn smaller. The steps share context_, whose current view must be set again
 * whenever the camera or the size changes.
 */
#include "engine/render/graphics.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/image_effect.h"
#include "engine/render/lighting.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/render/snapshot.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

constexpr Color kEmptyScreen = Color::Hex(0x1B1040);
constexpr float kLowestResolution = 0.1f;
/// A software rasteriser shades a screen of the usual phone's pixels at sixty frames a second, and no more. On a
/// larger screen the 3D view is drawn at this many pixels and enlarged, while the interface keeps the screen's.
constexpr float kMostViewPixels = 540 * 960;

/// The fraction of the screen's resolution at which the 3D view is drawn.
float ViewResolution(float chosen, IVec2 screen) {
    // For 1080 by 1920 this is 2,073,600 pixels, four times the limit, so the affordable fraction
    // is the root of a quarter, 0.5. The root is needed because the fraction scales both sides. A
    // smaller chosen value wins, but not below kLowestResolution.
    const float pixels = static_cast<float>(screen.x) * static_cast<float>(screen.y);
    const float affordable = pixels > kMostViewPixels ? std::sqrt(kMostViewPixels / pixels) : 1;
    return Clamp(std::min(chosen, affordable), kLowestResolution, 1);
}

// Half-transparent (1, 0.5, 0) becomes (0.5, 0.25, 0) with alpha 0.5.
Vec4 Premultiplied(const Color& color) { return {color.Rgb() * color.a, color.a}; }

View ViewOf(const Camera& camera, IVec2 size) {
    return {camera.node().DrawnPosition(), camera.node().DrawnRotation(), camera, size};
}

}  // namespace

Graphics::Graphics(World& world)
    : world_(world), scene_(world.Get<RenderScene>()), shaders_(world.Assets().Files()), context_(shaders_, meshes_) {}

void Graphics::Draw() { Draw({.size = world_.ScreenSize()}); }

void Graphics::Draw(gl::Surface screen) {
    warmUp_.Update(world_, context_);
    DrawFrame(screen);
}

Bitmap Graphics::Capture() {
    const gl::Target target(world_.ScreenSize(), {});
    // DrawFrame takes the list of wanted snapshots at its start. Any asked for while it draws wait
    // for the next round, so the frame is repeated until none are left and the picture shows them
    // all.
    do {
        DrawFrame(target.AsSurface());
    } while (!scene_.wantedSnapshots.empty());
    return {target.Size(), target.AsSurface().Read()};
}

void Graphics::DrawFrame(gl::Surface screen) {
    meshes_.DropDestroyed();
    context_.BeginFrame();
    // The list is emptied before any snapshot is taken, so a request added meanwhile is kept for
    // the next frame and does not disturb this loop.
    for (const Ref<const Snapshot>& snapshot : std::exchange(scene_.wantedSnapshots, {})) {
        if (snapshot && snapshot->subject) TakeSnapshot(*snapshot);
    }

    // Sorts a copy and leaves the scene's own list as it was. The sort is stable, so cameras of
    // equal order keep their sequence.
    std::vector<Camera*> cameras = scene_.cameras;
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    // These go first so that the screen's cameras can show their textures as drawn in this same
    // frame. Each is drawn alone and at full resolution.
    for (const Camera* camera : cameras) {
        if (!camera->targetTexture) continue;
        DrawCamera(*camera, {}, camera->targetTexture->Target().AsSurface(), 1);
        camera->targetTexture->Target().Picture().RefreshMipmaps();
    }

    std::erase_if(cameras, [](const Camera* camera) { return camera->targetTexture != nullptr; });
    if (cameras.empty()) {
        screen.Bind();
        gl::Clear(kEmptyScreen.Rgba());
        // Overlays are drawn even without a camera, so they still need a view with the size of the
        // screen.
        context_.SetView({{}, kNoRotation, {}, screen.size}, nullptr);
    } else {
        const float resolution = ViewResolution(world_.viewResolutionScale, screen.size);
        DrawCamera(*cameras.front(), std::span(cameras).subspan(1), screen, resolution);
        // DrawCamera leaves the view at the possibly smaller size of the 3D picture; the overlays
        // work in the screen's full size.
        context_.SetView(ViewOf(*cameras.front(), screen.size), scene_.lighting);
    }
    for (Overlay* overlay : scene_.overlays) overlay->DrawOverlay(context_);
}

void Graphics::TakeSnapshot(const Snapshot& snapshot) {
    constexpr int kOversampling = 2;
    // Prepare works on a copy, so the subject in the world is not changed for its picture.
    Node& copy = *Instantiate(snapshot.subject);
    snapshot.Prepare(copy);
    std::vector<Renderer*> renderers = copy.GetAllInChildren<Renderer>();
    std::erase_if(renderers, [](const Renderer* renderer) { return !renderer->IsOn(); });

    // Drawn at twice the width and height, so a picture of 128 by 128 comes from 256 by 256, four
    // drawn pixels for each final one.
    const gl::Target& large =
        context_.Scratch(snapshot.Size() * kOversampling, gl::PixelFormat::HalfFloat, gl::Depth::With);
    large.Bind();
    // Starts fully transparent, so whatever the subject does not cover stays see-through.
    gl::Clear(Vec4(0));
    const View view(snapshot.eye, LookRotation(snapshot.lookAt - snapshot.eye), {snapshot.fieldOfView}, large.Size());
    context_.SetView(view, nullptr, snapshot.inkScale);
    DrawList(renderers, view, LayerMask::All()).Draw(context_, nullptr);
    context_.Copy(large.Picture(), snapshot.Target().AsSurface());
    snapshot.Target().Picture().RefreshMipmaps();

    // Both calls come before DrawFrame goes on to the cameras, so the copy exists only for this
    // picture.
    copy.Destroy();
    world_.FlushDestroyed();
}

void Graphics::DrawCamera(const Camera& camera, std::span<Camera* const> laidOver, gl::Surface output,
                          float resolution) {
    const gl::Target& scene =
        context_.Scratch(Vec2(output.size) * resolution, gl::PixelFormat::HalfFloat, gl::Depth::With);
    scene.Bind();
    gl::Clear(Premultiplied(camera.backgroundColor));
    // An ink line one pixel wide breaks up, and enlarged it shows; a view drawn smaller gets somewhat wider lines.
    const float ink = 1 / std::sqrt(resolution);
    DrawScene(camera, scene.Size(), ink);
    for (const Camera* later : laidOver) {
        // A later camera that keeps the background draws over the earlier picture. Its depth is
        // still cleared, or nearer things from the camera before would hide what it draws.
        later->background == Background::Keep ? gl::ClearDepth() : gl::Clear(Premultiplied(later->backgroundColor));
        DrawScene(*later, scene.Size(), ink);
    }
    // Laid-over cameras have each set their own view, so the first camera's is put back for its
    // effects, which apply to the combined picture.
    context_.SetView(ViewOf(camera, scene.Size()), scene_.lighting);
    const gl::Texture& finished = ApplyEffects(camera, scene.Picture());
    if (scene.Size() == output.size) return SmoothEdges(finished, output);
    // Smoothed at its own size, which costs a quarter as much at half the resolution, then enlarged by the device's
    // own stretching copy, which is quicker than a shader's.
    const gl::Target& smoothed = context_.Scratch(scene.Size(), gl::PixelFormat::Rgba);
    SmoothEdges(finished, smoothed.AsSurface());
    smoothed.AsSurface().StretchOnto(output);
}

void Graphics::DrawScene(const Camera& camera, IVec2 size, float inkScale) {
    context_.SetView(ViewOf(camera, size), scene_.lighting, inkScale);
    // Testing the lighting here is also what allows the skybox to be read from it below.
    const bool showsSky = camera.background == Background::Sky && scene_.lighting;
    // The list is built from context_.view, so SetView has to come first.
    DrawList(scene_.renderers, context_.view, camera.cullingMask)
        .Draw(context_, showsSky ? scene_.lighting->skybox.get() : nullptr);
}

const gl::Texture& Graphics::ApplyEffects(const Camera& camera, const gl::Texture& scene) {
    const gl::Texture* picture = &scene;
    for (ImageEffect* effect : camera.node().GetAll<ImageEffect>()) {
        if (!effect->IsOn()) continue;
        // An effect cannot read the texture it draws into, so each gets a fresh target and the
        // next one reads that. These hold eight bits a channel, so colours above 1 are cut off
        // from the first effect on. With no effect switched on, the scene itself is returned.
        const gl::Target& next = context_.Scratch(scene.Size(), gl::PixelFormat::Rgba);
        effect->Apply(context_, *picture, next.AsSurface());
        picture = &next.Picture();
    }
    return *picture;
}

void Graphics::SmoothEdges(const gl::Texture& picture, gl::Surface output) {
    const gl::Program& program = shaders_.Get("image/smooth_edges");
    program.Use();
    // The step from one pixel to the next in texture coordinates, 1/540 across for a picture 540
    // wide. The program must already be in use for it to be set.
    program.Set("uTexel", 1.0f / Vec2(picture.Size()));
    DrawContext::Cover(program, picture, output);
}

}  // namespace vf

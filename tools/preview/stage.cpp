/*
 * Turns the command-line options into a scene to photograph. Build writes YAML text for the
 * subjects, the overrides and the calls, adds it to the asset store as in-memory files, and loads
 * the result as the new scene. AimCamera works on the scene already in the world, so it must run
 * after Build.
 */
#include "preview/stage.h"

#include "engine/data/describe.h"
#include "engine/geometry/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"

namespace vf::preview {
namespace {

// Subjects are centred on x = 0: three of them with a spacing of 2 land at -2, 0 and 2. With no
// spacing the position is left out, so a subject keeps its own.
std::string SubjectYaml(World& world, const Options& options, std::size_t index) {
    const std::string& path = options.subjects[index];
    const std::string base = Concat("preview/subject", index);
    const bool isMesh = world.Assets().Find<Mesh>(path) != nullptr;
    world.Assets().Files().Add(base, isMesh ? Concat("MeshRenderer: {mesh: ", path, "}") : Concat("extends: ", path));
    const float x = (static_cast<float>(index) - static_cast<float>(options.subjects.size() - 1) / 2) * options.spacing;
    const std::string position = options.spacing > 0 ? Concat(", position: [", x, ", 0, 0]") : "";
    return Concat("  Subject", index, ": {extends: [", base, ", preview/overrides]", position, "}\n");
}

std::string StageYaml(World& world, const Options& options) {
    world.Assets().Files().Add("preview/overrides", options.overrides);
    std::string yaml;
    std::string calls;
    if (options.ShowsScene()) {
        yaml = Concat("extends: [", options.subjects.front(), ", preview/overrides]\nchildren:\n");
    } else {
        yaml = "children:\n  PreviewSky: {extends: templates/sky/sky}\n";
        for (std::size_t i = 0; i < options.subjects.size(); ++i) yaml += SubjectYaml(world, options, i);
        calls = Concat("'scene:SkyManager.SetSetting(", options.sky, ")', ");
    }
    // A call starting with a brace goes in as a YAML map, others as quoted strings. The trailing
    // comma is legal in a YAML flow list.
    for (const std::string& call : options.calls)
        calls += call.starts_with('{') ? call + ", " : Concat("'", call, "', ");
    return Concat(yaml, "  PreviewStage: {Stage: {calls: [", calls, "]}}\n");
}

/// Of all that is drawn; for things without bounds, about a fighter's size.
BoundingSphere SceneBounds(World& world) {
    // The box starts inside out, so the first renderer sets both corners; if it is still inverted
    // afterwards, nothing was drawn.
    Vec3 low(1e6f);
    Vec3 high(-1e6f);
    for (const Renderer* renderer : world.Get<RenderScene>().renderers) {
        const BoundingSphere bounds = renderer->Bounds().value_or(BoundingSphere{renderer->node().Position(), 1.5f});
        low = glm::min(low, bounds.center - bounds.radius);
        high = glm::max(high, bounds.center + bounds.radius);
    }
    if (low.x > high.x) return {{}, 1};
    // Depth is ignored: only the larger of width and height counts.
    return {(low + high) / 2.0f, std::max(high.x - low.x, high.y - low.y) / 2};
}

void FrameEverything(Camera& camera) {
    const BoundingSphere bounds = SceneBounds(camera.world());
    // An aspect below 1 narrows the view sideways, so the camera backs off further: 40 degrees at
    // 0.5625 gives about 0.205, or 4.9 units per unit of radius.
    const float slope = std::tan(camera.fieldOfView * kDegToRad / 2) * std::min(camera.Aspect(), 1.0f);
    camera.node().Position(bounds.center + Vec3(0, 0.12f, -1) * (bounds.radius / slope));
    camera.node().LookAt(bounds.center);
}

}  // namespace

VF_DESCRIBE(Stage) { VF_FIELDS(calls); }

Stage& Stage::Build(World& world, const Options& options) {
    world.Assets().Files().Add("preview/stage", StageYaml(world, options));
    world.ReplaceScene(world.Assets().Require<Node>("preview/stage"));
    return *world.FindFirst<Stage>();
}

void Stage::AimCamera(const Options& options) const {
    if (Camera::Main() && !options.eye) return;
    Camera& camera = *Instantiate(&world().Assets().Require<Camera>("templates/sky/camera"));
    // Loops over a copy, so changes to the scene's list cannot upset it. Cameras drawing to a
    // texture stay on.
    for (Camera* other : std::vector(world().Get<RenderScene>().cameras))
        other->SetEnabled(other == &camera || other->targetTexture);
    // Must come before framing, which computes its distance from this angle.
    camera.fieldOfView = options.fieldOfView;
    if (options.eye) {
        camera.node().Position(*options.eye);
    } else {
        FrameEverything(camera);
    }
    if (options.lookAt) camera.node().LookAt(*options.lookAt);
}

}  // namespace vf::preview

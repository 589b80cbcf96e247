/*
 * Adds bloom and sun shafts to a finished picture. Apply builds a Chain for the one frame, which
 * draws the bright parts into small textures, blurs and smears them, gathers the glows into one
 * and composes that with the source. The material is made once by OnActivate and shared by the
 * passes, so each sets its values on it before calling Use.
 */
#include "core/sky/post_process.h"

#include "engine/data/describe.h"
#include "engine/render/draw_context.h"
#include "engine/render/lighting.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

constexpr float kSunDistance = 10000;

// Use takes the value as an index into its feature names, so both lists keep the same order: Blur
// is 3 and picks BLUR.
enum class Pass { Compose, Mip, Threshold, Blur, ZoomBlur, Gather };

/// One frame's run of the effect's passes.
class Chain {
public:
    Chain(const PostProcess& settings, Material& material, DrawContext& context, const gl::Texture& source)
        : settings_(settings), material_(material), context_(context), source_(source) {}

    void Run(gl::Surface destination) {
        material_.SetFloat("_BloomThreshold", settings_.BloomThreshold);
        material_.SetFloat("_BloomExtra", settings_.BloomExtra);
        material_.SetFloat("_BloomAmount", settings_.BloomAmount);
        material_.SetFloat("_GodRayAmount", settings_.GodRayAmount);

        // Divisors count from the source, not from the pass before: 1920 by 1080 gives 960 by 540
        // here, 480 by 270 for the next, and 240 by 135 for the blurs.
        const gl::Texture& bright = Shrink(Pass::Threshold, source_, 2);
        const gl::Texture& quarter = Shrink(Pass::Mip, bright, 4);
        const gl::Texture& narrow = Blur(quarter, 1);
        // Starts from the narrow blur, so the two spreads build on each other.
        const gl::Texture& wide = Blur(narrow, settings_.BloomSpread);
        const gl::Texture& shafts = settings_._sunLight ? Shafts(quarter, *settings_._sunLight) : context_.Black();

        // The three glows are summed while they are small, which spares two reads for every pixel of the screen.
        const gl::Program& gather = Use(Pass::Gather);
        gather.Set("_BloomTex", wide);
        gather.Set("_BloomTex2", narrow);
        gather.Set("_GodRayTex", shafts);
        const gl::Texture& glow = Draw(gather, source_, 4);

        const gl::Program& compose = Use(Pass::Compose);
        compose.Set("_GlowTex", glow);
        DrawContext::Cover(compose, source_, destination);
    }

private:
    const gl::Program& Use(Pass pass) {
        constexpr std::array kFeatures{"COMPOSE", "MIP", "THRESHOLD", "BLUR", "ZOOM_BLUR", "GATHER"};
        return context_.Use(material_, kFeatures.at(static_cast<std::size_t>(pass)));
    }

    const gl::Texture& Draw(const gl::Program& program, const gl::Texture& input, int divisor) {
        const gl::Target& target = context_.Scratch(source_.Size() / divisor, gl::PixelFormat::Rgba);
        // The size is that of the target, not of the input: 1/480 and 1/270 for a target of 480 by
        // 270.
        program.Set("_OneOverScreenSize", 1.0f / Vec2(target.Size()));
        DrawContext::Cover(program, input, target.AsSurface());
        return target.Picture();
    }

    const gl::Texture& Shrink(Pass pass, const gl::Texture& input, int divisor) {
        return Draw(Use(pass), input, divisor);
    }

    // Blurs along x and then along y, the second pass reading the first one's result.
    const gl::Texture& Blur(const gl::Texture& input, float spread) {
        material_.SetFloat("_BlurSpread", spread);
        material_.SetVector("_BlurDir", {1, 0, 0, 0});
        const gl::Texture& across = Shrink(Pass::Blur, input, 8);
        material_.SetVector("_BlurDir", {0, 1, 0, 0});
        return Shrink(Pass::Blur, across, 8);
    }

    // Gives the shader the view rays through the four corners of the screen and the sun's place on
    // it. The light travels along `sunForward`, so the sun is placed far back against it: one
    // shining straight down sits 10000 units above the camera.
    void AimAt(Vec3 sunForward) {
        const View& view = context_.view;
        const auto ray = [&](float x, float y) {
            return Vec4(Normalized(view.ViewportToWorld({x, y, 1}) - view.position), 0);
        };
        material_.SetVector("_SunDir", {sunForward, 0});
        material_.SetVector("_ViewDirTL", ray(0, 1));
        material_.SetVector("_ViewDirTR", ray(1, 1));
        material_.SetVector("_ViewDirBL", ray(0, 0));
        material_.SetVector("_ViewDirBR", ray(1, 0));
        material_.SetVector("_GodRayScreenPos", {view.WorldToViewport(view.position - sunForward * kSunDistance), 0});
    }

    /// A coarse smear towards the sun, then a short one that fills the gaps between its steps.
    const gl::Texture& Shafts(const gl::Texture& bright, const Light& sun) {
        // At least one step, as Shafts divides by this number below.
        const auto steps = static_cast<float>(std::max(settings_.GodRaySteps, 1));
        AimAt(sun.node().Forward());
        material_.SetFloat("_GodRaySteps", steps);
        const gl::Texture& coarse =
            Smear(bright, settings_.GodRayLength, 1, sun.color.Rgba() * sun.intensity * settings_.GodRayGlow);
        // Spans three steps of the first smear: with a length of 1 and 12 steps it is 0.25 long
        // with a falloff of 1/12. The sun's colour goes into the first smear only.
        return Smear(coarse, settings_.GodRayLength / steps * 3, 1 / steps, Vec4(0));
    }

    const gl::Texture& Smear(const gl::Texture& input, float length, float falloff, Vec4 glow) {
        material_.SetFloat("_GodRayLength", length);
        material_.SetFloat("_GodRayFalloff", falloff);
        material_.SetVector("_GodrayGlow", glow);
        const gl::Program& program = Use(Pass::ZoomBlur);
        program.Set("_GodRayTex", input);
        return Draw(program, source_, 4);
    }

    const PostProcess& settings_;
    Material& material_;
    DrawContext& context_;
    const gl::Texture& source_;
};

}  // namespace

VF_DESCRIBE(PostProcess) {
    VF_FIELDS(PostProcessShader, BloomThreshold, BloomExtra, BloomAmount, BloomSpread);
    VF_FIELDS(_sunLight, GodRayGlow, GodRayAmount, GodRayLength, GodRaySteps);
    VF_OPERATIONS(OnActivate);
}

// A repeated call keeps the material it has. When the shader is missing the material stays null,
// and Apply then copies the picture unchanged.
void PostProcess::OnActivate() {
    if (material_) return;
    if (PostProcessShader.empty()) PostProcessShader = "Hidden/PostProcess";
    if (!ShaderLibrary::Exists(world().Assets().Files(), PostProcessShader)) {
        LogError("#ERROR# Hidden/PostProcess Shader not found");
        return;
    }
    material_ = std::make_unique<Material>();
    material_->shader = PostProcessShader;
}

void PostProcess::Apply(DrawContext& context, const gl::Texture& source, gl::Surface destination) {
    if (material_) {
        Chain(*this, *material_, context, source).Run(destination);
    } else {
        context.Copy(source, destination);
    }
}

}  // namespace vf

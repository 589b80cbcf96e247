#include "engine/effects/sprite_renderer.h"

#include "engine/data/describe.h"
#include "engine/effects/effect_stream.h"
#include "engine/geometry/mesh.h"
#include "engine/render/texture.h"

namespace vf {
namespace {

// As fractions of a chain's width.
constexpr float kTileSpacing = 0.66f;
constexpr float kFirstTile = 0.38f;
constexpr float kLastTile = 0.72f;
constexpr int kMostTiles = 64;

const MeshData* Cutout(const Mesh* mesh) { return mesh ? &mesh->Data() : nullptr; }

/// Where something that repeats this often a real second stands in its cycle, from 0 to 1.
float Phase(float perSecond) {
    const double cycles = Time::RealNow() * perSecond;
    return static_cast<float>(cycles - std::floor(cycles));
}

}  // namespace

VF_DESCRIBE(SpriteRenderer) { VF_FIELDS(sprite, shape, size, billboard, spin, tile, tileSpeed); }

bool SpriteRenderer::ShowsTexture() const { return sprite || !shape; }

Texture* SpriteRenderer::MainTexture() const { return sprite; }

void SpriteRenderer::BuildLayer(EffectStream& stream) const {
    const Quat facing = billboard ? stream.view.rotation : node().DrawnRotation();
    const Quat roll = AngleAxis(360 * Phase(spin / 360) + stream.brush.turn, kForward);
    const Mat4 pose = Compose(node().DrawnPosition(), facing * roll, node().Scale());
    if (tile) {
        BuildChain(stream, pose);
    } else {
        stream.AddShape(Cutout(shape), pose * Compose({}, kNoRotation, {size, 1}), color);
    }
}

void SpriteRenderer::BuildChain(EffectStream& stream, const Mat4& pose) const {
    const auto add = [&](const Mesh* mesh, float height, float width) {
        stream.AddShape(Cutout(mesh), pose * Compose(kUp * height, kNoRotation, Vec3(width)), color);
    };
    const float tip = std::min(size.x, size.y);
    const float shaft = size.y - tip;
    const float spacing = size.x * kTileSpacing;
    for (int index = 0; index < kMostTiles; ++index) {
        const float height = spacing * (static_cast<float>(index) + Phase(tileSpeed));
        if (height >= shaft || spacing <= 0) break;
        // A tile swells out of nothing at the foot and shrinks into the tip, so that none pops.
        const float presence = Clamp01(2.5f * std::min(height, shaft - height) / spacing);
        add(tile, height, size.x * Lerp(kFirstTile, kLastTile, height / shaft) * presence);
    }
    add(shape, shaft + tip / 2, tip);
}

}  // namespace vf

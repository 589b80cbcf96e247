/*
 * Checks a figure as it loads, then makes its three meshes and a recoloured copy of each face. The
 * meshes hold a bare pointer to the figure and call its Build when a level of detail is wanted, so
 * the figure must outlive them.
 */
#include "engine/figure/figure.h"

#include <fmt/core.h>

#include "engine/data/describe.h"
#include "engine/geometry/shapes/shape_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

constexpr float kFacePixels = 192;
/// Metres: about the radius of the ball that the renderer puts round a whole body.
constexpr float kBodyRadius = 1.5f;

class FigureMesh : public Mesh {
public:
    const FigureDescription* figure = nullptr;
    FigurePart part = FigurePart::Body;

    int LodCount() const override { return kMaxLods; }

    /// A head changes its level together with the body that it is on.
    int LodFor(float pixels) const override {
        const bool isSmall = part != FigurePart::Body && Bounds().radius > 0;
        // Rescales the size to that of a whole body: a head of radius 0.3 that covers 40 pixels
        // counts as 200. A radius of 0 would divide by zero, so it goes unscaled.
        return Mesh::LodFor(isSmall ? pixels * kBodyRadius / Bounds().radius : pixels);
    }

    void AdjustBones(std::span<Mat4> bones, float morph) const override { figure->skeleton->Spread(bones, morph); }

private:
    bool IsOnlyDrawn() const override { return true; }
    MeshData Generate(int lod) const override { return figure->Build(part, lod); }
};

std::string CssColor(const Color& color) {
    return fmt::format("rgb({:.0f},{:.0f},{:.0f})", color.r * 255, color.g * 255, color.b * 255);
}

}  // namespace

VF_DESCRIBE(Figure) { VF_FIELDS(skeleton, palette, pieces, headScale, muscle, trailLift, faces); }

void Figure::Load(const Value& source, Loader& loader) {
    Asset::Load(source, loader);
    if (!skeleton || faces.empty()) source.Fail("a figure needs a skeleton and a face");
    // FindFault looks bones up in the skeleton, so this must follow the check above. It also
    // catches colour names that the palette lacks, which Build would look up with at().
    for (const auto& [name, piece] : pieces) {
        if (const auto fault = FindFault(piece)) source.Require("pieces").Require(name).Fail(*fault);
    }
    for (std::size_t part = 0; part < meshes_.size(); ++part) {
        auto& mesh = World::Current().Assets().Create<FigureMesh>();
        mesh.figure = this;
        mesh.part = static_cast<FigurePart>(part);
        meshes_[part] = &mesh;
    }
    for (const SvgTexture* face : faces) coloredFaces_.emplace_back(&Colored(*face));
}

Texture& Figure::Colored(const SvgTexture& face) const {
    auto& colored = World::Current().Assets().Create<SvgTexture>();
    colored.svg = face.svg;
    colored.size = Vec2(kFacePixels);
    for (const std::string_view name : {"eye", "iris", "pupil", "glint", "brow", "line"}) {
        const auto color = palette.find(std::string(name));
        if (color == palette.end()) continue;
        // Swaps the class attribute for an inline style: an iris of (0.2, 0.4, 1) turns
        // class="iris" into style="fill:rgb(51,102,255)". A line is stroked instead.
        colored.replace[fmt::format("class=\"{}\"", name)] =
            fmt::format("style=\"{}:{}\"", name == "line" ? "stroke" : "fill", CssColor(color->second));
    }
    return colored;
}

}  // namespace vf

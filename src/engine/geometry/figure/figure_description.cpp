#include "engine/geometry/figure/figure_description.h"

#include "engine/geometry/figure/simplify.h"
#include "engine/geometry/figure/skinning.h"

namespace vf {
namespace {

constexpr const char* kHeadBone = "Head";
constexpr std::array<float, Mesh::kMaxLods> kShapeDetail{1.5f, 0.75f, 0.55f};
/// Metres by which rigid shapes may stray when they are simplified.
constexpr std::array<float, Mesh::kMaxLods> kShapeTolerance{0.0005f, 0.004f, 0.007f};
/// Metres: a thinner painted line would be lost between the pixels, but still cost triangles.
constexpr std::array<float, Mesh::kMaxLods> kThinnestLine{0, 0, 0.04f};
/// The square on the front of the head that a face's picture covers, and the z behind which none is printed.
constexpr Rect kFaceArea{-0.18f, -0.05f, 0.36f, 0.36f};
constexpr float kFaceStart = 0.05f;
constexpr float kFoldCrease = 0.4f;
constexpr float kInkInFolds = 0.15f;
constexpr Color kShadeOfYellow = Color::Hex(0xEA9A80);

Vec4 Resolve(const Paint& paint, const Palette& palette) {
    return (paint.name.empty() ? paint.color : palette.at(paint.name)).Rgba();
}

/// The usual violet shadow turns skin sickly and yellow muddy, so those get warm ones.
void WarmShadows(MeshData& mesh, const Palette& palette) {
    const auto skin = palette.find("skin"), skinShade = palette.find("skinShade");
    const bool knowsSkin = skin != palette.end() && skinShade != palette.end();
    for (Vertex& vertex : mesh.vertices) {
        if (knowsSkin && vertex.color == skin->second.Rgba()) {
            vertex.shade = skinShade->second.Rgb();
        } else if (vertex.color.r > 0.9f && vertex.color.g > 0.45f && vertex.color.b < 0.3f) {
            vertex.shade = kShadeOfYellow.Rgb();
        }
    }
}

/// An outline's hull folds over itself in a crease and would speckle it.
void ThinInkInFolds(MeshData& mesh) {
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const float crease = mesh.morph.empty() ? mesh.vertices[i].crease : mesh.morph[i].crease;
        mesh.vertices[i].outline *= Lerp(1, kInkInFolds, crease / kFoldCrease);
    }
}

/// Projects the face's picture from the front. The back of the head keeps its empty corner.
void MapFace(MeshData& mesh) {
    const Coat front{{{{0, 0, -1, kFaceStart}}}, [](Vertex& vertex) {
                         vertex.uv = (Vec2(vertex.position) - kFaceArea.Min()) / kFaceArea.Size();
                         vertex.uv.x = 1 - vertex.uv.x;
                     }};
    for (Vertex& vertex : mesh.vertices) vertex.uv = {};
    ApplyCoats(mesh, {&front, 1});
}

/// Shares a vertex between the two bones of a chain whose middles it lies between.
BoneWeights WeightsAlong(const std::vector<BoneSite>& chain, const Vec3& position) {
    const Vec3 root = chain.front().strong[3], tip = chain.back().strong[3];
    const auto lastLink = static_cast<float>(chain.size() - 1);
    const float link =
        Clamp(Dot(position - root, tip - root) / Dot(tip - root, tip - root) * lastLink - 0.5f, 0, lastLink);
    const float share = link - std::floor(link);
    BoneInfluence influence;
    influence.Add(chain[static_cast<std::size_t>(link)].bone, 1 - share);
    influence.Add(chain[static_cast<std::size_t>(std::ceil(link))].bone, share);
    return influence.StrongestFour();
}

/// Builds one piece of a figure at one level of detail.
class PieceBuilder {
public:
    PieceBuilder(const FigureDescription& figure, const FigurePiece& piece) : figure_(figure), piece_(piece) {}

    MeshData Build(int lod) const {
        MeshData mesh = Solid(lod);
        ApplyCoats(mesh, Coats(lod));
        WarmShadows(mesh, figure_.palette);
        ThinInkInFolds(mesh);
        if (piece_.part == FigurePart::Body) return piece_.bone.empty() ? mesh : Worn(mesh);
        if (piece_.part == FigurePart::Face) MapFace(mesh);
        mesh.Transform(Placement(true));
        return mesh;
    }

private:
    MeshData Solid(int lod) const {
        MeshData mesh = piece_.sculpt ? piece_.sculpt->Data(lod) : MeshData{};
        const Vec4 color = Resolve(piece_.color, figure_.palette);
        for (Vertex& vertex : mesh.vertices) {
            vertex.color = color;
            vertex.gloss = piece_.gloss;
        }
        const MeshData shapes = BuildShapes(piece_.shapes, figure_.palette, kShapeDetail[lod]);
        // What bends needs its vertices even where it is flat.
        mesh.Append(piece_.flexible ? shapes : Simplified(shapes, kShapeTolerance[lod]));
        return mesh;
    }

    std::vector<Mat4> PlacesOf(const Marking& marking) const {
        std::vector<Mat4> places;
        if (marking.bone.empty()) {
            places.emplace_back(1);
            if (marking.mirror) places.push_back(Compose({}, kNoRotation, {-1, 1, 1}));
        } else {
            for (const BoneSite& site : figure_.skeleton->Sites(marking.bone, marking.mirror))
                places.push_back(site.strong);
        }
        return places;
    }

    std::vector<Coat> Coats(int lod) const {
        std::vector<Coat> coats;
        for (const Marking& marking : piece_.markings) {
            if (!marking.line.empty() && marking.width < kThinnestLine[lod]) continue;
            const auto paint = [&marking, color = Resolve(marking.color, figure_.palette)](Vertex& vertex) {
                vertex.color = color;
                vertex.emissive = marking.emissive;
            };
            for (const Mat4& place : PlacesOf(marking)) {
                for (const ConvexRegion& region : marking.Regions(place)) coats.push_back({region, paint});
            }
        }
        return coats;
    }

    /// From the piece's own space to its bone's.
    Mat4 Placement(bool strong) const {
        const Vec3 position = strong ? piece_.position : piece_.thinPosition.value_or(piece_.position);
        const Vec3 scale = strong ? piece_.scale : piece_.thinScale.value_or(piece_.scale);
        const bool isOnHead = piece_.part != FigurePart::Body || piece_.bone == kHeadBone;
        return Compose({}, kNoRotation, Vec3(isOnHead ? figure_.headScale : 1)) *
               Compose(position, Euler(piece_.rotation), scale);
    }

    /// A copy of a rigid mesh on every site of the piece's bone.
    MeshData Worn(const MeshData& mesh) const {
        const auto chain = piece_.flexible ? figure_.skeleton->Chain(piece_.bone) : std::vector<BoneSite>{};
        MeshData all;
        for (const BoneSite& site : figure_.skeleton->Sites(piece_.bone, piece_.mirror)) {
            MeshData thin = mesh, strong = mesh;
            thin.Transform(site.thin * Placement(false));
            strong.Transform(site.strong * Placement(true));
            const BoneWeights rigid{.bones = {static_cast<std::uint8_t>(site.bone)}};
            for (const Vertex& vertex : strong.vertices) {
                thin.morph.push_back({vertex.position, vertex.normal, vertex.crease});
                thin.skin.push_back(piece_.flexible ? WeightsAlong(chain, vertex.position) : rigid);
            }
            all.Append(thin);
        }
        return all;
    }

    const FigureDescription& figure_;
    const FigurePiece& piece_;
};

}  // namespace

std::optional<std::string> FigureDescription::FindFault(const FigurePiece& piece) const {
    std::vector<std::string> bones{piece.bone},
        colors{piece.color.name, FindUnknownColor(piece.shapes, palette).value_or("")};
    for (const Marking& marking : piece.markings) {
        bones.push_back(marking.bone);
        colors.push_back(marking.color.name);
    }
    for (const std::string& bone : bones) {
        if (!bone.empty() && skeleton->Sites(bone).empty()) return "there is no bone '" + bone + "'";
    }
    for (const std::string& color : colors) {
        if (!color.empty() && !palette.contains(color)) return "the palette has no '" + color + "'";
    }
    const bool isSkinned = piece.sculpt && piece.sculpt->skeleton;
    const bool needsBone = piece.part == FigurePart::Body && !isSkinned;
    if (needsBone == piece.bone.empty()) return needsBone ? "it needs a bone" : "it takes no bone";
    if (piece.flexible && skeleton->Chain(piece.bone).size() < 2) return "it needs a chain of bones to bend along";
    return std::nullopt;
}

MeshData FigureDescription::Build(FigurePart part, int lod) const {
    MeshData mesh;
    for (const auto& [name, piece] : pieces) {
        if (piece.part == part) mesh.Append(PieceBuilder(*this, piece).Build(lod));
    }
    if (part == FigurePart::Body) {
        mesh.bindPoses = skeleton->BindPoses(0);
        mesh.morphBindPoses = skeleton->BindPoses(1);
    }
    return mesh;
}

}  // namespace vf

/*
 * Paints flat shapes through a mesh by turning them into convex prisms, cutting the mesh along
 * their sides and giving the triangles inside vertices of their own. Regions builds the prisms in
 * the mesh's space, and a caller pairs them with changes as coats. ApplyCoats makes every cut
 * before it paints, so by then a triangle's centre is enough to choose its coat.
 */
#include "engine/geometry/figure/marking.h"

#include "engine/geometry/figure/simplify.h"

namespace vf {
namespace {

using Outline = std::vector<Vec2>;

constexpr int kOvalSides = 14;

Outline OvalOutline(const Vec4& oval) {
    Outline outline;
    for (int side = 0; side < kOvalSides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / kOvalSides;
        outline.emplace_back(oval.x + oval.z * std::cos(angle), oval.y + oval.w * std::sin(angle));
    }
    return outline;
}

/// A little longer than the stretch it covers, so that the next one joins without a notch.
Outline StrokeOutline(Vec2 from, Vec2 to, float width) {
    // `along` is a quarter of the width and `across`, turned a right angle and doubled, is half of
    // it. A width of 0.02 reaches 0.005 past both ends and 0.01 to either side.
    const Vec2 along = Normalized(to - from) * (width / 4);
    const Vec2 across = Vec2(-along.y, along.x) * 2.0f;
    return {from - along - across, to + along - across, to + along + across, from - along + across};
}

std::vector<Outline> OutlinesOf(const Marking& marking) {
    std::vector<Outline> outlines;
    if (const auto& box = marking.box)
        outlines.push_back({{box->x, box->y}, {box->z, box->y}, {box->z, box->w}, {box->x, box->w}});
    if (marking.oval) outlines.push_back(OvalOutline(*marking.oval));
    if (!marking.outline.empty()) outlines.push_back(marking.outline);
    for (std::size_t i = 1; i < marking.line.size(); ++i) {
        outlines.push_back(StrokeOutline(marking.line[i - 1], marking.line[i], marking.width));
    }
    return outlines;
}

ConvexRegion Prism(const Outline& outline, Vec2 depth, const Mat4& placement) {
    Vec2 centre;
    for (const Vec2& corner : outline) centre += corner / static_cast<float>(outline.size());
    ConvexRegion prism{{{0, 0, -1, depth.x}, {0, 0, 1, -depth.y}}};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
        Vec2 outward(edge.y, -edge.x);
        // Corners may run either way round, so each side's normal is turned away from the centre.
        // This holds only for a convex outline.
        outward *= Sign(Dot(outward, outline[i] - centre));
        prism.planes.emplace_back(outward, 0, -Dot(outward, outline[i]));
    }
    const Mat4 toLocal = glm::inverse(placement);
    // Multiplying a plane from the left by the inverse lets it be tested directly against points
    // in the mesh's space.
    for (Vec4& plane : prism.planes) plane = plane * toLocal;
    return prism;
}

// Searches from the back, so the last coat wins. The centre decides because corners may lie on a
// border that two coats share. Null means that the triangle stays as it is.
const Coat* TopCoat(const MeshData& mesh, std::span<const std::uint32_t> triangle, std::span<const Coat> coats) {
    Vec3 centre;
    for (const std::uint32_t vertex : triangle) centre += FullPosition(mesh, vertex) / 3.0f;
    const auto top =
        std::find_if(coats.rbegin(), coats.rend(), [&](const Coat& coat) { return coat.region.Contains(centre); });
    return top == coats.rend() ? nullptr : &*top;
}

std::uint32_t AddCoatedCopy(MeshData& mesh, std::uint32_t vertex, const Coat& coat) {
    coat.apply(mesh.vertices.emplace_back(Vertex(mesh.vertices[vertex])));
    if (!mesh.skin.empty()) mesh.skin.push_back(mesh.skin[vertex]);
    if (!mesh.morph.empty()) mesh.morph.push_back(mesh.morph[vertex]);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

}  // namespace

std::vector<ConvexRegion> Marking::Regions(const Mat4& placement) const {
    std::vector<ConvexRegion> regions;
    for (int copy = 0; copy < count; ++copy) {
        const Mat4 shift = Compose(Vec3(step * static_cast<float>(copy), 0), kNoRotation, Vec3(1));
        for (const Outline& shape : OutlinesOf(*this)) regions.push_back(Prism(shape, depth, placement * shift));
    }
    return regions;
}

void ApplyCoats(MeshData& mesh, std::span<const Coat> coats) {
    if (coats.empty()) return;
    for (const Coat& coat : coats) CutAlong(mesh, coat.region);

    // Keyed by coat as well as vertex: triangles under one coat go on sharing vertices, while
    // those on either side of a border get separate ones and the colour changes sharply.
    std::map<std::pair<const Coat*, std::uint32_t>, std::uint32_t> copies;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const std::span triangle(&mesh.indices[first], 3);
        const Coat* coat = TopCoat(mesh, triangle, coats);
        if (!coat) continue;
        for (std::uint32_t& vertex : triangle) {
            const auto [copy, isNew] = copies.try_emplace({coat, vertex});
            if (isNew) copy->second = AddCoatedCopy(mesh, vertex, *coat);
            vertex = copy->second;
        }
    }
    // Originals whose triangles were all repainted are no longer referred to by any index.
    RemoveUnusedVertices(mesh);
}

}  // namespace vf

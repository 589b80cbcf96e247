// Turns descriptions of shapes into triangles.

#include <limits>

#include "engine/base/random.h"
#include "engine/geometry/shapes/primitives.h"
#include "engine/geometry/shapes/shape_mesh.h"

namespace vf {
namespace {

/// What a shape takes over from those around it.
struct Inherited {
    Palette palette;
    Vertex finish;
    float detail = 1;
    std::uint32_t seed = 0;

    // A paint whose name is not in the palette falls back to its written-out colour.
    Vec4 Resolve(const Paint& paint) const {
        const auto named = palette.find(paint.name);
        return (named != palette.end() ? named->second : paint.color).Rgba();
    }
};

// Works out the style for one copy of a shape, starting from a private copy of the outer style so
// that siblings do not affect each other. The shape's palette goes in first, since its own colours
// may use those names.
Inherited Inside(const Shape& shape, Inherited outer, std::size_t copy) {
    for (const auto& [name, color] : shape.palette) outer.palette[name] = color;
    Vertex& finish = outer.finish;
    if (shape.color) finish.color = outer.Resolve(*shape.color);
    // `colors` beats `color` and wraps round: with three entries, copy 4 takes entry 1.
    if (!shape.colors.empty()) finish.color = outer.Resolve(shape.colors[copy % shape.colors.size()]);
    if (shape.shade) finish.shade = outer.Resolve(*shape.shade);
    finish.emissive = shape.emissive.value_or(finish.emissive);
    finish.gloss = shape.gloss.value_or(finish.gloss);
    finish.outline = shape.outline.value_or(finish.outline);
    // Unsigned arithmetic wraps on overflow. An outer seed of 2, a shape seed of 1 and copy 3 give
    // 62 + 1009 + 3 = 1074. Siblings with the same seed and copy number therefore draw the same
    // random values.
    outer.seed = outer.seed * 31 + static_cast<std::uint32_t>(shape.seed) * 1009 + static_cast<std::uint32_t>(copy);
    return outer;
}

MeshData Primitive(const Shape& shape, const Inherited& style) {
    using namespace primitives;
    const auto count = [&](int usual) { return shape.count > 0 ? shape.count : usual; };
    const auto sides = [&](int usual) {
        const int wanted = shape.sides > 0 ? shape.sides : usual;
        const bool facetsShow = shape.flat || shape.shape == ShapeKind::Rock;
        // Faceted shapes keep their number of sides, since it shows. Others scale with detail but
        // do not drop below six, or below the wanted number if that is smaller: at detail 0.65, 14
        // becomes 9, 8 becomes 6 and 4 stays 4.
        return facetsShow ? wanted
                          : std::max(std::min(wanted, 6), RoundToInt(static_cast<float>(wanted) * style.detail));
    };
    const Vec3 size = shape.size.value_or(Vec3(shape.radius));
    const float topRadius = shape.topRadius.value_or(shape.radius);
    const bool isFine = style.detail > 0.75f;
    std::vector<Vec4> bands;
    for (const Paint& band : shape.bands) bands.push_back(style.Resolve(band));

    switch (shape.shape) {
        case ShapeKind::Group:
            // A group has no triangles of its own; BuildCopy appends its contents.
            return {};
        case ShapeKind::Ellipsoid:
            return Ellipsoid(size, sides(14));
        case ShapeKind::Box:
            return Box(size, shape.corner, isFine ? count(2) : 1);
        case ShapeKind::Cylinder:
            return Cylinder(shape.radius, topRadius, shape.height, sides(14), shape.corner);
        case ShapeKind::Cone:
            return Cylinder(shape.radius, 0, shape.height, sides(10));
        case ShapeKind::Capsule:
            return Capsule(shape.radius, topRadius, shape.height, sides(12));
        case ShapeKind::Torus:
            return Torus(shape.radius, shape.thickness, sides(14));
        case ShapeKind::Lathe:
            return Lathe(shape.points, sides(14), bands);
        case ShapeKind::Rock:
            // The seed already contains the copy's index, so repeated rocks differ from one
            // another.
            return Rock(shape.points, sides(9), shape.jitter, style.seed, bands);
        case ShapeKind::Cap:
            return ScallopedCap(shape.radius, shape.height, count(11), isFine ? 4 : 2, style.seed);
        case ShapeKind::Tube:
            // ReadValue has made sure of four curve points. At least one step must remain, because
            // Tube divides by the number of steps.
            return Tube({shape.curve[0], shape.curve[1], shape.curve[2], shape.curve[3]}, shape.radii, sides(8),
                        std::max(1, RoundToInt(static_cast<float>(count(8)) * style.detail)), shape.flatten);
        case ShapeKind::Crystal:
            return Crystal(shape.radius, shape.height);
        case ShapeKind::Polygon:
            return Polygon(shape.points, shape.height);
        case ShapeKind::Ring:
            return Ring(shape.innerRadius, shape.radius, shape.height, shape.arc, sides(24));
        case ShapeKind::Star:
            return Star(shape.innerRadius, shape.radius, count(5), shape.jitter, style.seed);
        case ShapeKind::Cluster:
            return Cluster(size, count(5), sides(12), style.seed);
    }
    return {};
}

// Must run before attached shapes are appended, as it overwrites shade, emissive, gloss and
// outline on every vertex. With bands the colour is left alone, because the primitive was given
// the resolved band colours.
void ApplyFinish(MeshData& mesh, const Vertex& finish, bool isBanded) {
    for (Vertex& vertex : mesh.vertices) {
        if (!isBanded) vertex.color *= finish.color;
        vertex.shade = finish.shade;
        vertex.emissive = finish.emissive;
        vertex.gloss = finish.gloss;
        vertex.outline = finish.outline;
    }
}

// Measures the mesh's own extent first, then blends each vertex by its place in it. From height 0
// to 2, a vertex at 0.5 goes a quarter of the way to the target for Up and three quarters for
// Down, where the sign is turned round.
void Fade(MeshData& mesh, ShapeFade fade, Vec4 target) {
    const auto measure = [fade](const Vertex& vertex) {
        if (fade == ShapeFade::Outward) return Length(vertex.position);
        return fade == ShapeFade::Up ? vertex.position.y : -vertex.position.y;
    };
    float least = std::numeric_limits<float>::max();
    float most = -least;
    for (const Vertex& vertex : mesh.vertices) {
        least = std::min(least, measure(vertex));
        most = std::max(most, measure(vertex));
    }
    for (Vertex& vertex : mesh.vertices) {
        vertex.color = glm::mix(vertex.color, target, InverseLerp(least, most, measure(vertex)));
    }
}

std::vector<Mat4> Scattered(const ShapeScatter& scatter, Random random) {
    // No scatter still means one copy, left where it is.
    if (scatter.count == 0) return {Mat4(1)};
    std::vector<Mat4> places;
    for (int i = 0; i < scatter.count; ++i) {
        // Steps of the golden angle keep neighbours from clumping.
        const float angle = 137.5f * static_cast<float>(i) + random.Range(-25.0f, 25.0f);
        // The root spreads copies evenly by area; a plain random radius would crowd the middle.
        // With a hole of 0.5, a random value of 0.5 gives sqrt(0.625), about 0.79.
        const float reach = std::sqrt(Lerp(scatter.hole * scatter.hole, 1.0f, random.Value()));
        // Built on a unit circle, with y as a random height from -1 to 1; multiplying by `area`
        // below stretches it to the ellipse.
        const Vec3 spot = AngleAxis(angle, kUp) * Vec3(0, random.Range(-1.0f, 1.0f), reach);
        const Quat turn = AngleAxis(random.Range(-scatter.turn, scatter.turn), kUp);
        places.push_back(Compose(spot * scatter.area, turn, Vec3(random.Range(scatter.scale.x, scatter.scale.y))));
    }
    return places;
}

/// Where each copy goes: scattered around the shape's position, then repeated.
std::vector<Mat4> Placements(const Shape& shape, std::uint32_t seed) {
    const Mat4 position = Compose(shape.position, kNoRotation, Vec3(1));
    // Kept apart from the position so that the shape's rotation and scale act before the scatter
    // and do not turn or stretch the scattered area.
    const Mat4 pose = Compose({}, Euler(shape.rotation), shape.scale);
    const Mat4 step = Compose(shape.repeat.offset, Euler(shape.repeat.turn), Vec3(shape.repeat.scale));
    std::vector<Mat4> places;
    for (const Mat4& spot : Scattered(shape.scatter, Random(seed))) {
        Mat4 place = position * spot * pose;
        // The step multiplies from the left, so it acts in the enclosing group's space and a turn
        // swings copies around that group's origin. An offset of 1 along x with a count of 3 gives
        // shifts of 0, 1 and 2. Four scattered spots would make 12 places, with all repeats of one
        // spot before the next.
        for (int i = 0; i < shape.repeat.count; ++i, place = step * place) places.push_back(place);
    }
    return places;
}

// Requires a mirror other than None: X, Y and Z map to components 0, 1 and 2, and None would give
// -1.
void AddMirrorImage(MeshData& mesh, ShapeMirror mirror) {
    Vec3 flip(1);
    flip[static_cast<int>(mirror) - static_cast<int>(ShapeMirror::X)] = -1;
    MeshData image = mesh;
    image.Transform(Compose({}, kNoRotation, flip));
    mesh.Append(image);
}

MeshData BuildAll(const std::vector<Shape>& shapes, const Inherited& style);

// Builds one copy in the shape's own space; BuildAll places it afterwards. The order matters: the
// finish covers the primitive alone, while flattening and fading come last so that they also cover
// attached and included shapes.
MeshData BuildCopy(const Shape& shape, Inherited style) {
    MeshData mesh = Primitive(shape, style);
    ApplyFinish(mesh, style.finish, !shape.bands.empty());
    mesh.Append(BuildAll(shape.shapes, style));
    // Resolved before the included palette is merged in, so that palette cannot give the name a
    // meaning.
    const Vec4 fadeTo = style.Resolve(shape.fadeTo);
    if (const ShapeMesh* included = shape.include) {
        // The included mesh's own colours count only where the includer names none.
        style.palette.insert(included->palette.begin(), included->palette.end());
        style.seed += static_cast<std::uint32_t>(included->seed);
        mesh.Append(BuildAll(included->shapes, style));
    }
    if (shape.flat) mesh.MakeFlat();
    if (shape.fade != ShapeFade::None) Fade(mesh, shape.fade, fadeTo);
    return mesh;
}

// Recurses with BuildCopy through attached and included shapes. ReadValue refuses a mesh that
// includes itself, which keeps this finite.
MeshData BuildAll(const std::vector<Shape>& shapes, const Inherited& style) {
    MeshData all;
    for (const Shape& shape : shapes) {
        MeshData copies;
        std::size_t index = 0;
        // The places are drawn once, with the seed of copy 0. Each copy is then built anew with
        // its own index, since its colour and random details may differ.
        for (const Mat4& place : Placements(shape, Inside(shape, style, 0).seed)) {
            MeshData copy = BuildCopy(shape, Inside(shape, style, index++));
            copy.Transform(place);
            copies.Append(copy);
        }
        // Comes after placing, so the mirror plane passes through the enclosing group's origin and
        // not the shape's.
        if (shape.mirror != ShapeMirror::None) AddMirrorImage(copies, shape.mirror);
        all.Append(copies);
    }
    return all;
}

}  // namespace

MeshData BuildShapes(const std::vector<Shape>& shapes, const Palette& palette, float detail, int seed) {
    return BuildAll(shapes,
                    {.palette = palette, .finish = {}, .detail = detail, .seed = static_cast<std::uint32_t>(seed)});
}

}  // namespace vf

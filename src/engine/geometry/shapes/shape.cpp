/*
 * Reads shapes from data and refuses those whose measures the builder cannot use. The checks on
 * one shape run as soon as its record is read. Colour names wait for FindUnknownColor, which walks
 * the finished tree, because a name may be defined by a palette further out.
 */
#include "engine/geometry/shapes/shape.h"

#include "engine/data/read.h"
#include "engine/geometry/shapes/shape_mesh.h"

namespace vf {
namespace {

std::size_t FewestPoints(ShapeKind kind) {
    if (kind == ShapeKind::Polygon) return 3;
    return kind == ShapeKind::Lathe || kind == ShapeKind::Rock ? 2 : 0;
}

// An absent colour or shade becomes an empty Paint, whose empty name FindUnknownColor skips.
std::vector<Paint> PaintsOf(const Shape& shape) {
    std::vector<Paint> paints{shape.color.value_or(Paint{}), shape.shade.value_or(Paint{}), shape.fadeTo};
    paints.insert(paints.end(), shape.bands.begin(), shape.bands.end());
    paints.insert(paints.end(), shape.colors.begin(), shape.colors.end());
    return paints;
}

}  // namespace

void ReadValue(const Value& value, Loader& loader, Paint& paint) {
    paint = {};
    if (value.IsScalar() && !value.Text().starts_with('#')) {
        paint.name = value.Text();
    } else {
        ReadValue(value, loader, paint.color);
    }
}

void ReadValue(const Value& value, Loader& loader, Shape& shape) {
    ReadRecord(value, loader, shape);
    if (shape.points.size() < FewestPoints(shape.shape)) value.Fail("the shape has too few points");
    if (shape.shape == ShapeKind::Tube && shape.curve.size() != 4) value.Fail("a tube's curve has four points");
    // 0 passes because it stands for the kind's own number.
    if (shape.sides != 0 && shape.sides < 3) value.Fail("a shape has at least three sides");
    if (shape.count < 0 || shape.scatter.count < 0 || shape.repeat.count < 1) value.Fail("a count is too low");
    // ShapeMesh sets its loaded flag at the end of Load, so one reached again while still loading
    // is caught here.
    if (shape.include && !shape.include->IsLoaded()) value.Fail("the mesh includes itself");
}

std::optional<std::string> FindUnknownColor(const std::vector<Shape>& shapes, const Palette& palette) {
    for (const Shape& shape : shapes) {
        Palette known = shape.palette;
        // insert keeps entries that exist, so the shape's own palette wins over the outer one, as
        // in Inside.
        known.insert(palette.begin(), palette.end());
        for (const Paint& paint : PaintsOf(shape)) {
            if (!paint.name.empty() && !known.contains(paint.name)) return paint.name;
        }
        if (auto unknown = FindUnknownColor(shape.shapes, known)) return unknown;
    }
    return std::nullopt;
}

}  // namespace vf

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/data/declare.h"
#include "engine/geometry/mesh_data.h"

namespace vf {

class ShapeMesh;

using Palette = std::map<std::string, Color>;

/// A colour in a shape's description: written out, or a name to look up in a palette.
struct Paint {
    Color color;
    std::string name;
};

void ReadValue(const Value& value, Loader& loader, Paint& paint);

enum class ShapeKind {
    Group,
    Ellipsoid,
    Box,
    Cylinder,
    Cone,
    Capsule,
    Torus,
    Lathe,
    Rock,
    Cap,
    Tube,
    Crystal,
    Polygon,
    Ring,
    Star,
    Cluster
};
VF_ENUM(ShapeKind, Group, Ellipsoid, Box, Cylinder, Cone, Capsule, Torus, Lathe, Rock, Cap, Tube, Crystal, Polygon,
        Ring, Star, Cluster)

/// The direction in which a shape's colour runs into another.
enum class ShapeFade { None, Up, Down, Outward };
VF_ENUM(ShapeFade, None, Up, Down, Outward)

enum class ShapeMirror { None, X, Y, Z };
VF_ENUM(ShapeMirror, None, X, Y, Z)

/// Copies in a row, a circle or a spiral: each is the one before it moved, turned and scaled.
struct ShapeRepeat {
    int count = 1;
    Vec3 offset;
    Vec3 turn;  ///< Degrees, about the origin of the enclosing group.
    float scale = 1;

    VF_RECORD(count, offset, turn, scale)
};

/// Copies strewn at random over an ellipse on the xz plane, each turned about y.
struct ShapeScatter {
    int count = 0;
    Vec3 area{1, 0, 1};  ///< The ellipse's radii, and in y how far a copy may stray up or down.
    float hole = 0;      ///< The fraction of the radius that stays empty in the middle.
    Vec2 scale{1, 1};    ///< Least and most.
    float turn = 180;    ///< Degrees either way.

    VF_RECORD(count, area, hole, scale, turn)
};

/// One coloured, placed primitive, with the shapes attached to it. docs/data/meshes.md tells which
/// measures each kind reads.
struct Shape {
    ShapeKind shape = ShapeKind::Group;
    std::optional<Vec3> size;  ///< Radii or half-extents; without it, `radius` on every axis.
    float radius = 0.5f;
    std::optional<float> topRadius;
    float innerRadius = 0;
    float thickness = 0.1f;
    float height = 1;
    float corner = 0;
    float arc = 360;  ///< Degrees.
    std::vector<Vec2> points;
    std::vector<Vec3> curve;
    Vec3 radii{0.1f};
    float flatten = 1;
    int count = 0;  ///< Of scallops, spikes, balls or a tube's steps. 0 takes the kind's own.
    int sides = 0;  ///< 0 takes the kind's own.
    float jitter = 0;
    int seed = 0;
    bool flat = false;

    std::vector<Shape> shapes;
    Ref<ShapeMesh> include;
    Palette palette;  ///< Names colours for this shape and all inside it.

    // Whatever is left out here comes from the enclosing shape.
    std::optional<Paint> color;
    std::optional<Paint> shade;
    std::optional<float> emissive;
    std::optional<float> gloss;
    std::optional<float> outline;

    std::vector<Paint> bands;   ///< For the stretches of a lathe or a rock, from the bottom up.
    std::vector<Paint> colors;  ///< Each copy takes the next of these in place of `color`.
    ShapeFade fade = ShapeFade::None;
    Paint fadeTo;

    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1};
    ShapeRepeat repeat;
    ShapeScatter scatter;
    ShapeMirror mirror = ShapeMirror::None;

    VF_RECORD(shape, size, radius, topRadius, innerRadius, thickness, height, corner, arc, points, curve, radii,
              flatten, count, sides, jitter, seed, flat, shapes, include, palette, color, shade, emissive, gloss,
              outline, bands, colors, fade, fadeTo, position, rotation, scale, repeat, scatter, mirror)
};

/// Reads a shape and rejects measures that make no solid.
void ReadValue(const Value& value, Loader& loader, Shape& shape);

/// The first colour name that no palette in reach defines, if there is one.
std::optional<std::string> FindUnknownColor(const std::vector<Shape>& shapes, const Palette& palette);

/// Joins shapes into one mesh. `detail` scales the number of sides of smooth shapes. Safe on any thread.
MeshData BuildShapes(const std::vector<Shape>& shapes, const Palette& palette = {}, float detail = 1, int seed = 0);

}  // namespace vf

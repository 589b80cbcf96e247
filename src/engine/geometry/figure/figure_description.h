#pragma once

#include "engine/geometry/figure/marking.h"
#include "engine/geometry/figure/sculpt.h"
#include "engine/geometry/figure/skeleton.h"

namespace vf {

/// The meshes of a figure, each drawn by a renderer of its own.
enum class FigurePart {
    Body,  ///< Skinned, with the muscle blend shape.
    Face,  ///< The head, on which expressions are printed. In the head bone's space.
    Hat,   ///< Hair or headgear that can be swapped for other hair. In the head bone's space.
};
VF_ENUM(FigurePart, Body, Face, Hat)

/// Something that a figure is made of or wears: its torso, a pair of boots, a beard.
struct FigurePiece {
    FigurePart part = FigurePart::Body;
    /// What a piece of the body is fixed to. None for a sculpt that has bones of its own.
    std::string bone;
    bool mirror = false;
    /// Bends along the chain of bones that starts at `bone`, like a scarf.
    bool flexible = false;

    Ref<Sculpt> sculpt;
    Paint color;  ///< Of the sculpt.
    float gloss = 0;
    std::vector<Shape> shapes;
    std::vector<Marking> markings;  ///< Later ones cover earlier ones.

    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1};
    // Where they differ with no muscle.
    std::optional<Vec3> thinPosition;
    std::optional<Vec3> thinScale;

    VF_RECORD(part, bone, mirror, flexible, sculpt, color, gloss, shapes, markings, position, rotation, scale,
              thinPosition, thinScale)
};

/// Everything from which a figure's meshes are generated.
struct FigureDescription {
    Ref<Skeleton> skeleton;
    Palette palette;
    std::map<std::string, FigurePiece> pieces;
    float headScale = 1;  ///< Enlarges the face, the hat and all else that is fixed to the head.

    /// Why a piece cannot be built, if it cannot.
    std::optional<std::string> FindFault(const FigurePiece& piece) const;
    /// Safe on any thread.
    MeshData Build(FigurePart part, int lod) const;
};

}  // namespace vf

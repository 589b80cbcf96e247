#pragma once

#include "engine/geometry/figure/figure_description.h"

namespace vf {

class SvgTexture;
class Texture;

/// How somebody looks: the meshes and the faces generated from one file of data/figures.
/// A FigureLook puts it on a skeleton. See docs/data/figures.md.
class Figure : public Asset, public FigureDescription {
    VF_TYPE(Figure, Asset)
public:
    float muscle = 0.7f;      ///< 0..1: its build, until the game sets another.
    float trailLift = 0.25f;  ///< How its scarf or cape flies: about 0 streams out level, -2 hangs down.
    /// A drawing for each expression. Elements of the classes eye, iris, pupil, glint, brow and line
    /// take the palette's colour of that name, if it has one.
    std::vector<Ref<SvgTexture>> faces;

    /// Generated when first drawn, or earlier on a worker thread.
    Mesh* MeshOf(FigurePart part) const { return meshes_[static_cast<std::size_t>(part)]; }
    /// `faces` in this figure's colours.
    const std::vector<Ref<Texture>>& Faces() const { return coloredFaces_; }

private:
    void Load(const Value& source, Loader& loader) override;
    Texture& Colored(const SvgTexture& face) const;

    std::array<Ref<Mesh>, 3> meshes_;
    std::vector<Ref<Texture>> coloredFaces_;
};

}  // namespace vf

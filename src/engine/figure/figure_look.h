#pragma once

#include "engine/scene/component.h"

namespace vf {

class Figure;
class MeshRenderer;
class SkinnedMeshRenderer;
class Texture;

/// Dresses the skeleton below its node as a figure, so that a template changes its whole look with one field.
class FigureLook : public Component {
    VF_TYPE(FigureLook, Component)
public:
    Ref<Figure> figure;
    Ref<SkinnedMeshRenderer> body;
    Ref<MeshRenderer> face;
    Ref<MeshRenderer> hat;

    /// Changes into another figure, with that one's own build and first face.
    void Wear(Figure* other);
    /// The figure's expressions, for whoever switches between them.
    const std::vector<Ref<Texture>>& Faces() const;
    void ShowFace(Texture* expression);

private:
    void Validate(const Value& source) const override;
    void Created() override { Wear(figure); }
};

}  // namespace vf

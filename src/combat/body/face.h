#pragma once

#include "engine/scene/component.h"

namespace vf {

class MeshRenderer;
class Texture;

enum class TypeFace { Default, Angry, Fear, Crying, Dead };
VF_ENUM(TypeFace, Default, Angry, Fear, Crying, Dead)

/// Shows one of a figure's expressions.
class Face : public Component {
    VF_TYPE(Face, Component)
public:
    std::vector<Ref<Texture>> faces;  ///< In the order of TypeFace. Empty takes those of the figure that wears it.
    Ref<MeshRenderer> faceMr;

    void SetFace(TypeFace face);
    /// What was last set.
    TypeFace Shown() const { return shown_; }

private:
    TypeFace shown_ = TypeFace::Default;
};

}  // namespace vf

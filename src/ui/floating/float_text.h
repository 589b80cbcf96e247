#pragma once

#include "engine/scene/component.h"

namespace vf {

class Animator;
class Image;
class Label;
class Texture;
class UiRect;

/// A short notice that rises over the interface and fades: a gain, a refusal, a lock's condition.
class FloatText : public Component {
    VF_TYPE(FloatText, Component)
public:
    Ref<Label> textTextUI;
    Ref<Animator> anim;  ///< Ends in Deactive.
    Ref<UiRect> textRt;
    Ref<Image> iconIm;
    Ref<Node> iconGo;

    /// Floats a copy of a template under the scene's parent for spawned interface.
    static FloatText& Show(const FloatText* origin, Vec3 position, const std::string& text, Color color = {},
                           Texture* icon = nullptr, float size = 1, float animSpeed = 1);

    void Active(Vec3 position, const std::string& text, Color color, Texture* icon, float size, float animSpeed);
    void Deactive() { node().Destroy(); }
};

}  // namespace vf

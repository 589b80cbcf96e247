/*
 * Gives ProgressBar one handle for a segment's icon, size, scale and colour, all of which live in
 * the referenced objects and the node.
 */
#pragma once

#include "engine/scene/component.h"

namespace vf {

class Image;
class Texture;
class UiRect;

/// One level's segment of the ProgressBar.
class ProgressBarUnit : public Component {
    VF_TYPE(ProgressBarUnit, Component)
public:
    Ref<Image> im;
    Ref<Node> iconGo;
    Ref<UiRect> iconRt;
    Ref<Image> iconIm;

    Texture* Icon() const;
    /// None hides the icon.
    void Icon(Texture* icon);
    Vec2 IconPosition() const;
    void IconPosition(Vec2 position);
    void SetScale(Vec2 scale) { node().LocalScale({scale, 0}); }
    void SetSize(Vec2 size);
    void SetColor(Color color);
    // Leaves the sprite in place, so Icon() still returns it while hidden.
    void SetActiveIcon(bool isActive) { iconGo->SetActive(isActive); }
    void Destroy() { node().Destroy(); }
};

}  // namespace vf

#pragma once

#include "engine/scene/component.h"

namespace vf {

class Image;
class Texture;
class UiRect;

/// A hand that follows the pointer and presses with it, for recording the game being played.
class MouseCursor : public Component {
    VF_TYPE(MouseCursor, Component)
public:
    Ref<Texture> CursorSprite, CursorClickedSprite;
    Ref<UiRect> cursorRt;
    Ref<Image> cursorIm;

private:
    void FrameStep() override;
};

}  // namespace vf

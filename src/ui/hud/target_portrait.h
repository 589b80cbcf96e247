#pragma once

#include "engine/scene/component.h"

namespace vf {

class Image;
class Texture;

/// The face inside a target marker, which stays upright however the marker turns.
class TargetPortrait : public Component {
    VF_TYPE(TargetPortrait, Component)
public:
    Ref<Image> iconIm;
    Ref<Texture> fallback;  ///< For an enemy without a picture.

    void Show(Texture* icon);
};

}  // namespace vf

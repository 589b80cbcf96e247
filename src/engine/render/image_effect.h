#pragma once

#include "engine/render/gl/target.h"
#include "engine/scene/component.h"

namespace vf {

class DrawContext;

/// Reworks the picture of the camera on its node. Several run in the order of the node's components.
class ImageEffect : public Component {
    VF_TYPE(ImageEffect, Component)
public:
    /// Must cover all of `destination`, which is as large as `source`. Colours above 1 reach only the first effect.
    virtual void Apply(DrawContext& context, const gl::Texture& source, gl::Surface destination) = 0;
};

}  // namespace vf

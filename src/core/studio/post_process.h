#pragma once

#include "engine/render/image_effect.h"
#include "engine/render/material.h"

namespace vf::Vantor {

/// Passes the camera's picture through one shader, which may treat an area of it specially.
class PostProcess : public ImageEffect {
    VF_TYPE(PostProcess, ImageEffect)
public:
    std::string shader = "image/area";
    std::unique_ptr<Material> material;  ///< Made from `shader` when the effect starts.

    /// Does nothing before the effect has started.
    void SetArea(Vec4 area);
    void Apply(DrawContext& context, const gl::Texture& source, gl::Surface destination) override;

private:
    void Started() override;
};

}  // namespace vf::Vantor

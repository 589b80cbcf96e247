#pragma once

#include "engine/render/image_effect.h"
#include "engine/render/material.h"

namespace vf {

class Light;

/// The camera's bloom, and the shafts that fall from a sun.
class PostProcess : public ImageEffect {
    VF_TYPE(PostProcess, ImageEffect)
public:
    std::string PostProcessShader;  ///< Empty takes the usual one.
    float BloomThreshold = 1;       ///< Brighter colours bloom. At 1 + BloomExtra only glowing things do.
    float BloomExtra = 0.1f;        ///< How far below the threshold the bloom fades in.
    float BloomAmount = 4;
    float BloomSpread = 6;  ///< Of the wide blur, in eighths of the resolution. Much more shows as ghosts.
    Ref<Light> _sunLight;   ///< None draws no shafts.
    float GodRayGlow = 0.1f;
    float GodRayAmount = 1;
    float GodRayLength = 1;  ///< The fraction of the way to the sun over which a shaft gathers light.
    int GodRaySteps = 10;

    /// Sets the effect up, unless it is.
    void OnActivate();
    void Apply(DrawContext& context, const gl::Texture& source, gl::Surface destination) override;

private:
    void SwitchedOn() override { OnActivate(); }
    void SwitchedOff() override { material_.reset(); }

    std::unique_ptr<Material> material_;
};

}  // namespace vf

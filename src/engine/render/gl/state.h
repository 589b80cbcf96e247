#pragma once

#include "engine/data/declare.h"
#include "engine/render/pixel_size.h"

namespace vf::gl {

/// How a new colour meets the one already there. Textures hold premultiplied colours.
enum class Blend { Opaque, Alpha, Premultiplied, Additive, Multiply };
enum class Cull { Back, Front, None };
/// `Nearer` is the usual test; `Behind` draws only what is hidden.
enum class DepthTest { Nearer, Behind, Always };

VF_ENUM(Blend, Opaque, Alpha, Premultiplied, Additive, Multiply)
VF_ENUM(Cull, Back, Front, None)
VF_ENUM(DepthTest, Nearer, Behind, Always)

struct State {
    Blend blend = Blend::Opaque;
    Cull cull = Cull::None;
    DepthTest depthTest = DepthTest::Always;
    bool depthWrite = false;
};

void Apply(const State& state);
void Clear(const Vec4& color);
void ClearDepth();
/// Draws a triangle over the whole target, for a shader that includes screen.glsl.
void DrawScreenTriangle();
/// Returns once the device has drawn everything asked of it.
void Finish();

}  // namespace vf::gl

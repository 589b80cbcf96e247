/*
 * Describes the tint's hue field; EffectRenderer::Build reads it when drawing.
 */
#include "engine/effects/effect_tint.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(EffectTint) { VF_FIELDS(hue); }

}  // namespace vf

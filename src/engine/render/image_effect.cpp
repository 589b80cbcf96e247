/*
 * Describes ImageEffect as a type with no fields of its own.
 */
#include "engine/render/image_effect.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(ImageEffect) {}

}  // namespace vf

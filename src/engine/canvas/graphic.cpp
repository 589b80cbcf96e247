/*
 * Exposes the colour, the touch blocking and a separate opacity property.
 */
#include "engine/canvas/graphic.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(Graphic) {
    VF_FIELDS(color, blocks);
    type.Property("alpha", &Graphic::Alpha, &Graphic::Alpha);
}

}  // namespace vf

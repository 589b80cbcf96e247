/*
 * Narrows a draw state to the mask's rectangle: existing bounds are intersected with it, while the
 * rounded window is simply replaced.
 */
#include "engine/canvas/mask.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(Mask) { VF_FIELDS(radius); }

void Mask::Affect(DrawState& state, const Area& area, const Mat4& toWorld) const {
    const Area bounds = area.Transformed(toWorld);
    state.bounds = state.bounds ? state.bounds->Intersection(bounds) : bounds;
    state.window = {InverseOnPlane(toWorld), area, radius};
}

}  // namespace vf

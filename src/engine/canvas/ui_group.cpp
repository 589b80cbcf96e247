/*
 * Multiplies the group's tint, and its alpha clamped to 0..1, into the draw state.
 */
#include "engine/canvas/ui_group.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(UiGroup) { VF_FIELDS(alpha, tint, touchable); }

void UiGroup::Affect(DrawState& state, const Area&, const Mat4&) const {
    state.tint = state.tint * tint;
    state.tint.a *= Clamp01(alpha);
}

}  // namespace vf

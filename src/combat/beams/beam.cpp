/*
 * Publishes a beam's controls by name; the methods are virtual, so a call through the base reaches
 * the subclass's version.
 */
#include "combat/beams/beam.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(Beam) {
    VF_OPERATIONS(Initialize, Deactive, Destroy);
    type.Operation<float, void>("Size", &Self::Size);
    type.Operation<bool, void>("IsActiveFlash", &Self::IsActiveFlash);
    type.Operation<bool, void>("IsActiveHit", &Self::IsActiveHit);
}

}  // namespace vf

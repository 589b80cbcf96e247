/*
 * Passes a layer and a tag on to a body when it is created. Validate fails without a MobParameter
 * on the same node, and Created relies on that when it dereferences the body unchecked.
 */
#include "combat/body/body_side.h"

#include "combat/health/aim_marker.h"
#include "combat/health/mob_parameter.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(BodySide) { VF_FIELDS(layer, tag); }

void BodySide::Validate(const Value& source) const {
    ReadLayer(source.Require("layer"));
    if (!node().Get<MobParameter>()) source.Fail("needs a MobParameter beside it");
}

void BodySide::Created() {
    node().Tag(tag);
    MobParameter& body = *node().Get<MobParameter>();
    body.SetLayer(layer);
    for (const AimMarker* marker : body.aimMarkers) marker->node().Tag(tag);
}

}  // namespace vf

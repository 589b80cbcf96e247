/*
 * Hands itself to the mesh renderers under its node, and works out the ball's centre and radius,
 * scaled by the centre's height alone.
 */
#include "engine/render/spherify.h"

#include "engine/data/describe.h"
#include "engine/render/mesh_renderer.h"

namespace vf {

VF_DESCRIBE(Spherify) { VF_FIELDS(factor, radius, center); }

Vec4 Spherify::Ball() const {
    const Node& middle = center ? *center : node();
    return {middle.DrawnPosition(), radius * middle.Scale().y};
}

void Spherify::SwitchedOn() {
    for (MeshRenderer* renderer : node().GetAllInChildren<MeshRenderer>(true)) renderer->inflation = this;
}

}  // namespace vf

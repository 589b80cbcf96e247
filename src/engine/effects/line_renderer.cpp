/*
 * Turns the points into a ribbon for EffectStream::AddRibbon, which draws nothing for fewer than
 * two.
 */
#include "engine/effects/line_renderer.h"

#include "engine/data/describe.h"
#include "engine/effects/effect_stream.h"

namespace vf {

VF_DESCRIBE(LineRenderer) { VF_FIELDS(points, worldSpace, startWidth, endWidth); }

void LineRenderer::BuildLayer(EffectStream& stream) const {
    const Mat4 toWorld = worldSpace ? Mat4(1) : node().DrawnMatrix();
    std::vector<RibbonPoint> ribbon;
    for (const Vec3& point : points) {
        // The ribbon's size is the index of the current point, so three points get 0, 0.5 and 1.
        const float along = InverseLerp(0, static_cast<float>(points.size() - 1), static_cast<float>(ribbon.size()));
        ribbon.push_back({toWorld * Vec4(point, 1), Lerp(startWidth, endWidth, along), color});
    }
    stream.AddRibbon(ribbon);
}

}  // namespace vf

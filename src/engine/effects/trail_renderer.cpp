/*
 * Keeps a short history of the node's drawn positions and turns it into a ribbon. A late step
 * drops expired points from the old end and may add one at the new end; BuildLayer reads the list
 * in that same order, so the ribbon starts at the node.
 */
#include "engine/effects/trail_renderer.h"

#include "engine/data/describe.h"
#include "engine/effects/effect_stream.h"

namespace vf {
namespace {

/// Metres. Points any closer would twist the ribbon.
constexpr float kShortestStep = 0.05f;

}  // namespace

VF_DESCRIBE(TrailRenderer) {
    VF_FIELDS(time, realTime, width, longestStep, widthAlong, colorAlong);
    VF_OPERATIONS(Clear);
}

void TrailRenderer::LateStep() {
    const double now = realTime ? Time::RealNow() : Time::Now();
    const Vec3 position = node().DrawnPosition();
    while (!points_.empty() && now - points_.back().time > time) points_.pop_back();
    // Clear leaves the list empty, so the next test starts a new tail here at once.
    if (!points_.empty() && Distance(points_.front().position, position) > longestStep) Clear();
    if (points_.empty() || Distance(points_.front().position, position) >= kShortestStep) {
        points_.push_front({position, now});
    }
}

void TrailRenderer::SwitchedOff() {
    Clear();
    EffectRenderer::SwitchedOff();
}

void TrailRenderer::BuildLayer(EffectStream& stream) const {
    const float fullWidth = width * std::abs(node().Scale().y);
    std::vector<RibbonPoint> ribbon;
    for (const Point& point : points_) {
        // The divisor would be zero for a single point, but Prepare asks for two. Four points get
        // 0, 1/3, 2/3 and 1.
        const float along = static_cast<float>(ribbon.size()) / static_cast<float>(points_.size() - 1);
        ribbon.push_back({point.position, fullWidth * widthAlong.Evaluate(along), color * colorAlong.Evaluate(along)});
    }
    stream.AddRibbon(ribbon);
}

}  // namespace vf

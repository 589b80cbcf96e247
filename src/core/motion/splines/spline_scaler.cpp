/*
 * Spreads a list of scales over the nodes of a spline by their distance along it. Changes to
 * `lineScales` reach the spline through RefreshLineScale. The timed SetLineScale only records a
 * target and leaves the work to the Animate routine.
 */
#include "core/motion/splines/spline_scaler.h"

#include "core/studio/iterpolation.h"
#include "core/time/time_manager.h"
#include "engine/data/describe.h"
#include "engine/effects/spline.h"

namespace vf {

VF_DESCRIBE(SplineScaler) {
    VF_FIELDS(spline, lineScales);
    VF_OPERATIONS(RefreshLineScale, SmothScale);
    type.Operation<std::vector<float>>("SetLineScale",
                                       [](Self& self, const auto& scales) { self.SetLineScale(scales); });
}

void SplineScaler::RefreshLineScale() {
    if (lineScales.empty()) return;
    SplinePath& path = spline->path;
    const float length = path.Length();
    float covered = 0;
    for (int i = 0; i < std::ssize(path.nodes); ++i) {
        // Nodes sample by distance, not by index: with curves of lengths 1 and 3, the middle node
        // reads the scales at 1 / 4 = 0.25.
        if (i > 0) covered += path.CurveLength(i - 1);
        path.nodes[i].scale =
            Vec2(Interpolation::Iterpolation::IteprolateValue(InverseLerp(0, length, covered), lineScales));
    }
}

void SplineScaler::SetLineScale(const std::vector<float>& scales) {
    lineScales = scales;
    RefreshLineScale();
}

void SplineScaler::SetLineScale(const std::vector<float>& scales, float seconds) {
    nextLineScales_ = scales;
    elapsed_ = 0;
    duration_ = seconds;
    // A running routine picks up the new target and the reset time by itself, so a second one must
    // not start beside it.
    if (!animation_.IsRunning()) animation_ = StartRoutine(Animate());
}

void SplineScaler::SmothScale() {
    // Both ends keep their values, and fewer than three scales leave nothing to fill. {2, 9, 9, 8}
    // becomes {2, 4, 6, 8}.
    for (std::size_t i = 1; i + 1 < lineScales.size(); ++i) {
        lineScales[i] = Lerp(lineScales.front(), lineScales.back(),
                             static_cast<float>(i) / static_cast<float>(lineScales.size() - 1));
    }
    RefreshLineScale();
}

Routine SplineScaler::Animate() {
    while (elapsed_ <= duration_) {
        elapsed_ += TimeManager::GetDeltaTime();
        const float share = duration_ > 0 ? elapsed_ / duration_ : 1;
        // Entries that a longer target adds start from 0, and a shorter target drops the surplus
        // at once.
        lineScales.resize(nextLineScales_.size());
        // Each step mixes from the current scale, not the first one, so shares compound: from 0
        // towards 1, shares of 0.25 and 0.5 give 0.25, then 0.625.
        for (std::size_t i = 0; i < lineScales.size(); ++i)
            lineScales[i] = Lerp(lineScales[i], nextLineScales_[i], share);
        RefreshLineScale();
        co_await NextFrame{};
    }
}

}  // namespace vf

#pragma once

#include <deque>

#include "engine/base/curve.h"
#include "engine/effects/effect_renderer.h"

namespace vf {

/// A tail that follows its node and dies away. It starts afresh whenever it is switched on.
class TrailRenderer : public EffectRenderer {
    VF_TYPE(TrailRenderer, EffectRenderer)
public:
    float time = 0.3f;      ///< Seconds that a point of the tail lasts.
    bool realTime = false;  ///< Dies away at full pace in slow motion.
    float width = 0.5f;     ///< Metres, times the node's scale.
    float longestStep = 3;  ///< Metres. A longer move in one frame is a jump, and leaves no tail.
    // From the node (0) to the end of the tail (1).
    Curve widthAlong = Curve::Linear(1, 0);
    Gradient colorAlong;

    void Clear() { points_.clear(); }

private:
    struct Point {
        Vec3 position;
        double time = 0;
    };

    void LateStep() override;
    void SwitchedOff() override;
    bool Prepare() override { return points_.size() >= 2; }
    void BuildLayer(EffectStream& stream) const override;

    std::deque<Point> points_;  ///< Newest first.
};

}  // namespace vf

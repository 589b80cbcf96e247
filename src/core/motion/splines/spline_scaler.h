#pragma once

#include "engine/scene/component.h"

namespace vf {

class Spline;

/// Sets how thick a spline is along its length.
class SplineScaler : public Component {
    VF_TYPE(SplineScaler, Component)
public:
    Ref<Spline> spline;
    std::vector<float> lineScales;  ///< Evenly spaced from the spline's start to its end.

    void RefreshLineScale();
    void SetLineScale(const std::vector<float>& scales);
    /// Eases to the new scales over real seconds.
    void SetLineScale(const std::vector<float>& scales, float seconds);
    /// Replaces the scales by a straight ramp from the first to the last.
    void SmothScale();

private:
    Routine Animate();

    std::vector<float> nextLineScales_;
    float elapsed_ = 0;
    float duration_ = 0;
    RoutineHandle animation_;
};

}  // namespace vf

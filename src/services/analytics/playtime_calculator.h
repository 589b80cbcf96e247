#pragma once

#include "engine/scene/component.h"

namespace vf::Quillo {

/// Counts how often the game has been started, and how long this run has had the focus.
class PlaytimeCalculator : public Component {
    VF_TYPE(PlaytimeCalculator, Component)
public:
    bool isCalculatingTimer = true;
    int sessionNumber = 0;

private:
    void Started() override;
    void FrameStep() override;
    void FocusChanged(bool hasFocus) override { isCalculatingTimer = hasFocus; }
    void PauseChanged(bool isPaused) override { isCalculatingTimer = !isPaused; }
};

}  // namespace vf::Quillo

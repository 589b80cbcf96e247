#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Shows an interstitial when the screen has been left untouched for a while. The scene's controller starts it
/// outside fights and stops it during them. It counts real time.
class AdsAFK : public Component {
    VF_TYPE(AdsAFK, Component)
public:
    std::string remoteId;  ///< A remote number that overrides the length of the countdown; empty for the usual one.
    double time = 0;       ///< Real seconds left.
    bool isActive = false;
    Event<> OnActiveTimerHandler;  ///< The countdown ran out; bind ActiveAdsTriggerPoint to it.
    std::string intTriggerPointAFKEventName;
    bool isPauseGame = false;  ///< The game all but stands still behind the advert.

    /// The full length of the countdown.
    double Timer() const;
    /// Real seconds before the countdown begins.
    double graceTime() const;
    void SetGraceTime(double seconds);
    bool IsCheckTouch() const;

    void ActiveTimer();
    void DeactiveTimer();
    /// Shows the interstitial whatever the pacing timer says, or starts over if there is none to show.
    void ActiveAdsTriggerPoint();
    void AdsTriggerPointEvent();

private:
    void FrameStep() override;

    float scaleBeforePause_ = 1;
};

}  // namespace vf

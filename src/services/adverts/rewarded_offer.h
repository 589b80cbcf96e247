#pragma once

#include <functional>
#include <string>

#include "engine/system/haptics.h"

namespace vf {

class Object;

/// What a button wants when it offers something for a rewarded video.
struct RewardedOffer {
    std::string placement;
    /// Learns whether the reward was earned.
    std::function<void(bool)> onResult;
    /// Runs just before the video shows: the place to hide the buttons.
    std::function<void()> onAccepted;
    HapticPreset pulse = HapticPreset::Light;
    /// Whether `onResult` also hears, as false, that no video was ready.
    bool reportsRefusal = true;
};

/// The whole press of such a button: the click, then the video if one is ready and the no-internet alarm if not.
/// The result is dropped if `asker` is destroyed while the video runs.
void OfferRewardedVideo(Object& asker, const RewardedOffer& offer);

/// The click, the failure pulse and the no-internet alarm, for a press that gets no video.
void RefuseRewardedVideo();

}  // namespace vf

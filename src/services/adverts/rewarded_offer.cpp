/*
 * Checks that a rewarded video is ready, then either refuses the press or gives feedback, runs
 * `onAccepted` and hands the result callback to the ads manager.
 */
#include "services/adverts/rewarded_offer.h"

#include "core/sound/button_feedback.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/alarm_ui_manager.h"

namespace vf {

void OfferRewardedVideo(Object& asker, const RewardedOffer& offer) {
    if (!AdsManager::ins || !AdsManager::ins->IsReadyRewarded()) {
        RefuseRewardedVideo();
        // `onResult` is called without a check for emptiness here and after the video, so callers
        // must set it.
        if (offer.reportsRefusal) offer.onResult(false);
        return;
    }
    ClickFeedback(offer.pulse);
    if (offer.onAccepted) offer.onAccepted();
    AdsManager::ins->ShowRewarded(offer.placement,
                                  [alive = Ref<Object>(&asker), onResult = offer.onResult](bool earned) {
                                      if (alive) onResult(earned);
                                  });
}

void RefuseRewardedVideo() {
    ClickFeedback(HapticPreset::Failure);
    AlarmUIManager::ActiveNoInternetAlarm();
}

}  // namespace vf

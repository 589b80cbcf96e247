/*
 * Turns the game's advert requests into calls on AdvertisementManager and brings the outcome back
 * to the asker. A request stores the asker's action and hands over callbacks built by Reporting,
 * which lock the input at the start and end in one of the two Close actions. Those lift the lock,
 * run the stored action once and clear the idle grace time. Interstitials depend on isActive_ and
 * isInterstitial, while rewarded videos depend on neither.
 */
#include "services/adverts/ads_manager.h"

#include "core/context/core_ui_manager.h"
#include "core/save/save_system.h"
#include "core/studio/analytics.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/scene/world.h"
#include "services/adverts/ads_afk.h"
#include "services/adverts/advertisement_manager.h"
#include "services/adverts/rewarded_offer.h"
#include "services/outside_services.h"
#include "services/remote/remote_config_values.h"

namespace vf {

using Quillo::AdvertisementManager;
using Quillo::RemoteConfigValues;
using Vantor::Analytics;

VF_DESCRIBE(AdsManager) {
    VF_FIELDS(remoteId_cooldown_period_after_RVs, remoteId_cooldown_period_between_INTs, adsAFK, lockPanelGo,
              isInterstitial);
    VF_OPERATIONS(DeactiveAds, CloseInterstitialAction, CloseRewardedAction, ShowBanner, HideBanner);
    // Bound by name with only the event's name as argument, so these requests carry no action.
    type.Operation<std::string>("ShowInterstitial",
                                [](Self& self, const auto& name) { self.ShowInterstitial(name, {}); });
    type.Operation<std::string>("ShowRewarded", [](Self& self, const auto& name) { self.ShowRewarded(name, {}); });
    type.Operation<double>("ShowInterstitalTimer", [](Self& self, double time) { self.ShowInterstitalTimer(time); });
    type.Operation<bool>("IsActiveLock", [](Self& self, bool isLocked) { self.IsActiveLock(isLocked); });
}

void AdsManager::DeactiveAds() {
    // IsReadyInterstitial reads this flag, so no further interstitial passes, while an advert
    // already running still ends through its callbacks.
    isActive_ = false;
    HideBanner();
}

void AdsManager::IsActiveLock(bool isLocked) {
    isActiveLock_ = isLocked;
    if (lockPanelGo) lockPanelGo->SetActive(isLocked);
}

bool AdsManager::IsReadyInterstitial() const {
    return isInterstitial && isActive_ && AdvertisementManager::IsInterstitialdAdReady();
}

bool AdsManager::IsCanShowInterstital() const { return AdvertisementManager::IsCanShowInterstital(); }

double AdsManager::ShowInterstitalTimer() const { return AdvertisementManager::InterstitialTimer(); }

void AdsManager::ShowInterstitalTimer(double seconds) {
    AdvertisementManager::SetInterstitialTimer(seconds);
    // The extra tick refreshes IsCanShowInterstital at once instead of at the next frame. It also
    // takes one frame off a positive time: 30 becomes 29.98 when the frame lasts 0.02 seconds and
    // the grace setting is on.
    AdvertisementManager::CalculateInterstitialTimer();
}

double AdsManager::Cooldown_period_between_INTs() const {
    return RemoteConfigValues::NumberOr(remoteId_cooldown_period_between_INTs,
                                        RemoteConfigValues::Get().cooldown_period_between_INTs);
}

double AdsManager::Cooldown_period_after_RVs() const {
    return RemoteConfigValues::NumberOr(remoteId_cooldown_period_after_RVs,
                                        RemoteConfigValues::Get().cooldown_period_after_RVs);
}

void AdsManager::ShowInterstitial(const std::string& nameEvent, std::function<void()> action) {
    Log("ShowInterstitial ", nameEvent);
    if (!IsReadyInterstitial()) return CloseInterstitialAction();

    Analytics::NewDesignEvent("int_" + nameEvent);
    // Stored before the request goes out, since a callback may arrive before ShowInterstitial
    // returns.
    onEndInterstitial_ = std::move(action);
    const auto close = [this] { CloseInterstitialAction(); };
    // Closing and failing end alike, so the asker continues in both cases; only the analytics
    // event differs.
    AdvertisementManager::ShowInterstitial({.start = Reporting("show_int_" + nameEvent, [this] { IsActiveLock(true); }),
                                            .finish = Reporting("watched_int_" + nameEvent, close),
                                            .failed = Reporting("failed_int_" + nameEvent, close)});
    Log("Show Interstial ads");
}

void AdsManager::ShowInterstitialIfDue(const std::string& nameEvent, std::function<void()> action) {
    // Both tests are needed: the first asks whether an advert may and can be shown, the second
    // whether the pacing timer has run out.
    if (IsReadyInterstitial() && IsCanShowInterstital()) return ShowInterstitial(nameEvent, std::move(action));
    if (action) action();
}

void AdsManager::CloseInterstitialAction() {
    IsActiveLock(false);
    // The member is emptied before the call, so the action can request another advert without its
    // new action being wiped, and a second close finds nothing to run.
    if (const auto action = std::exchange(onEndInterstitial_, nullptr)) action();
    // Comes after the action, so a grace time that the action itself sets is cleared as well.
    adsAFK->SetGraceTime(0);
}

bool AdsManager::IsReadyRewarded() const { return AdvertisementManager::IsRewardedAdReady(); }

void AdsManager::ShowRewarded(const std::string& nameEvent, std::function<void(bool)> action) {
    Log("ShowRewarded ", nameEvent);
    // Sent for every request, ready or not; the RV_ event below counts only those that go on to
    // the hub.
    Analytics::NewDesignEvent("clickButton_RV_" + nameEvent);
    // Cleared here so that a reward left from an earlier video cannot count for this one.
    isRevarderEvent_ = false;
    if (!IsReadyRewarded()) {
        RefuseRewardedVideo();
        return CloseRewardedAction();
    }

    Analytics::NewDesignEvent("RV_" + nameEvent);
    onEndRewarded_ = std::move(action);
    // A failure drops a reward that was already noted, so the asker hears false.
    const auto fail = [this] {
        isRevarderEvent_ = false;
        CloseRewardedAction();
    };
    // The reward callback only notes the reward, and the close passes it on. It must therefore
    // come before finish for the asker to hear true. An empty name suppresses the show event
    // alone; the others are still sent with their bare prefix.
    AdvertisementManager::ShowRewardedAd(
        {.start = Reporting(nameEvent.empty() ? "" : "show_RV_" + nameEvent, [this] { IsActiveLock(true); }),
         .finish = Reporting("finish_RV_" + nameEvent, [this] { CloseRewardedAction(); }),
         .failed = Reporting("failed_RV_" + nameEvent, fail),
         .reward = Reporting("watched_RV_" + nameEvent, [this] { isRevarderEvent_ = true; })},
        nameEvent);
    Log("Show Rewarded ads");
}

void AdsManager::CloseRewardedAction() {
    IsActiveLock(false);
    // Read and cleared before the action runs, because the action may start another video that
    // uses the same flag.
    const bool isRewarded = std::exchange(isRevarderEvent_, false);
    if (const auto action = std::exchange(onEndRewarded_, nullptr)) action(isRewarded);
    adsAFK->SetGraceTime(0);
}

void AdsManager::ShowBanner() {
    Log("ShowBanner");
    AdvertisementManager::ShowBanner();
}

void AdsManager::HideBanner() {
    Log("HideBanner");
    AdvertisementManager::HideBanner();
}

bool AdsManager::IsBannerActive() { return AdvertisementManager::IsBannerActive(); }

float AdsManager::BannerHeight() {
    constexpr float kWholeWidth = -1;
    const World& world = World::Current();
    const Quillo::MediationService& mediation = *Quillo::Outside().mediation;
    const float pixels = mediation.AdaptiveBannerHeight(kWholeWidth) * mediation.ScreenDensity();
    // The service measures in the display's own pixels, of which the game may draw only a share.
    const float resolution = std::max(world.ScreenSize().y * world.viewResolutionScale, 1.0f);
    const float drawnShare = SaveSystem::ins ? SaveSystem::ins->screenSizeKof : 1;
    // Pixels become canvas units by the ratio of the two heights. A banner 50 high at density 3 is
    // 150 pixels; with a canvas of 1920, a resolution of 2400 and a share of 1, that gives 120.
    return pixels * CoreUIManager::coreIns->canvasRt->Size().y / resolution * drawnShare;
}

std::function<void()> AdsManager::Reporting(std::string event, std::function<void()> step) {
    return [self = Ref<AdsManager>(this), event = std::move(event), step = std::move(step)] {
        // The steps capture a bare this, and the Ref tested here keeps them from running on a
        // manager that has gone. The event is sent in either case.
        if (self) step();
        if (!event.empty()) Analytics::NewDesignEvent(event);
    };
}

}  // namespace vf

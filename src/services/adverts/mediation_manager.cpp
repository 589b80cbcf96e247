/*
 * Carries full-screen adverts through a loop of loading, showing, closing and loading again,
 * driven by notifications from the mediation service. Start-up stores the ad unit ids, initializes
 * the service and registers with the shared hub, whose events lead to the show methods; listeners
 * and first loads wait for the service's answer. A shown advert parks its callbacks in `onScreen_`
 * until a hidden or display-failed notification releases them, while the reward callback waits
 * apart in `pendingReward_`. The counters live in the hub's shared model, which the level start
 * event empties.
 */
#include "services/adverts/mediation_manager.h"

#include "engine/data/describe.h"
#include "services/adverts/ad_revenue.h"
#include "services/adverts/ads_manager.h"
#include "services/outside_services.h"
#include "services/quill_sdk_settings.h"
#include "services/remote/remote_config_values.h"

namespace vf::Quillo {
namespace {

constexpr int kMostRetryDoublings = 6;
constexpr BidSize kVideoSize{320, 480};
constexpr BidSize kPhoneBannerSize{320, 50};
constexpr BidSize kTabletBannerSize{728, 90};

MediationService& Mediation() { return *Outside().mediation; }

AdsLevelInfoModel& Counters() { return AdvertisementManager::Shared().adsLevelInfoModel; }

void SendEvent(const char* name) { Outside().analytics->LogEvent(name); }

void RunIfGiven(const std::function<void()>& callback) {
    if (callback) callback();
}

// The result points into the vector, so it holds only until an entry is added or the list is
// emptied. Use it before running callbacks that could do either.
RewardedVideoData* FindPlacement(const std::string& name) {
    auto& placements = Counters().rewardedVideoData;
    const auto found = std::ranges::find(placements, name, &RewardedVideoData::rewardedVideoName);
    return found != placements.end() ? &*found : nullptr;
}

// Adds an entry the first time a name is used, so a name never gets two.
RewardedVideoData& Placement(const std::string& name) {
    RewardedVideoData* known = FindPlacement(name);
    return known ? *known : Counters().rewardedVideoData.emplace_back(RewardedVideoData{name});
}

void LogWaterfall(const std::optional<Waterfall>& waterfall) {
    if (!waterfall) return;
    Log("Waterfall Name: ", waterfall->name, " and Test Name: ", waterfall->testName);
    Log("Waterfall latency was: ", waterfall->latencyMillis, " milliseconds");
    for (const std::string& response : waterfall->networkResponses) Log("Network -> ", response);
}

// The listener keeps the pointer, not a copy of the text, so the text must outlive it. Callers
// here pass string literals.
AdListener::OnAd Logging(const char* line) {
    return [line](const AdInfo&) { Log(line); };
}

AdListener::OnAd TrackingRevenue(const char* logName) {
    return [logName](const AdInfo& advert) {
        Log(logName, " revenue paid");
        TrackAdRevenue(advert);
    };
}

}  // namespace

VF_DESCRIBE(MediationManager) {}

// The return type is deduced, so this definition has to stand above the first use. The argument
// pack lets one wrapper fit notifications about adverts, errors and bids, as well as those without
// arguments.
template <class Callback>
auto MediationManager::WhileAlive(Callback callback) {
    return [self = Ref<MediationManager>(this), callback](const auto&... arguments) {
        if (self) callback(arguments...);
    };
}

void MediationManager::Started() {
    const QuillSDKSettings& settings = QuillSDKSettings::Load();
    if (!settings.MediationService) return SetEnabled(false);

    if (settings.PreBidService) Outside().preBid->Initialize(settings.preBidAppId, Mediation().Name());
    // The ids must be in place before `Initialize`, because its callback reads them to start the
    // first loads.
    interstitial_.id = settings.interstitialAdUnit;
    rewarded_.id = settings.rewardedAdUnit;
    bannerAdUnitId_ = settings.bannerAdUnit;
    // Comes ahead of `Initialize`, so the flags are already set when the service starts.
    Mediation().SetPrivacy({.hasUserConsent = true, .isAgeRestrictedUser = false, .doNotSell = true});
    Mediation().Initialize(settings.mediationSdkKey, GenerateUserID(), WhileAlive([this] {
                               Log("Mediation initialized");
                               SetUpInterstitials();
                               SetUpRewardedVideos();
                               SetUpBanner();
                           }));
    RegisterInHub();
}

void MediationManager::RegisterInHub() {
    Shared().OnShowInterstitialEventHandler.Add(this, &MediationManager::ShowInterstitial);
    Shared().OnShowRewardedVideoEventHandler.Add(this, &MediationManager::ShowRewardedAd);
    Shared().OnShowBannerEventHandler.Add(this, [this] { SetBannerShown(true); });
    Shared().OnHideBannerEventHandler.Add(this, [this] { SetBannerShown(false); });
}

void MediationManager::SetUpInterstitials() {
    AdListener listener = CommonListener(interstitial_);
    listener.hidden = WhileAlive([this](const AdInfo& advert) { InterstitialHidden(advert); });
    // The listener goes in before the first load is requested, so the answer to that load finds
    // it.
    Mediation().Listen(AdKind::Interstitial, listener);
    LoadFirst(interstitial_, QuillSDKSettings::Load().preBidInterstitialSlot, {});
}

void MediationManager::SetUpRewardedVideos() {
    AdListener listener = CommonListener(rewarded_);
    listener.displayed = Logging("Rewarded ad displayed");
    listener.clicked = [](const AdInfo&) {
        Log("Rewarded ad clicked");
        SendEvent("rewardedVideoClicked");
    };
    listener.rewarded = WhileAlive([this](const AdInfo&) { RewardReceived(); });
    listener.hidden = WhileAlive([this](const AdInfo& advert) { RewardedHidden(advert); });
    Mediation().Listen(AdKind::Rewarded, listener);
    LoadFirst(rewarded_, QuillSDKSettings::Load().preBidRewardedSlot, kVideoSize);
}

void MediationManager::SetUpBanner() {
    const auto logFailure = [](const AdError& error) { Log("Banner ad failed to load with error code: ", error.code); };
    Mediation().Listen(AdKind::Banner, {.loaded = Logging("Banner ad loaded"),
                                        .loadFailed = logFailure,
                                        .clicked = Logging("Banner ad clicked"),
                                        .revenuePaid = TrackingRevenue("Banner ad")});
    // Without a unit id no banner is created, though the listener above is already installed.
    if (bannerAdUnitId_.empty()) return;

    if (const QuillSDKSettings& settings = QuillSDKSettings::Load(); settings.PreBidService) {
        const BidSize size = Mediation().IsTablet() ? kTabletBannerSize : kPhoneBannerSize;
        // With bidding on, the banner is created only in this continuation, after `Bid` has
        // attached the bid's parameter to the unit. `Bid` also wraps the continuation, so `this`
        // is not touched once the component has gone.
        Bid(bannerAdUnitId_, settings.preBidBannerSlot, size, [this] {
            Mediation().CreateBanner(bannerAdUnitId_, BannerPosition::BottomCenter);
            Mediation().SetBannerPlacement(bannerAdUnitId_, "MY_BANNER_PLACEMENT");
        });
    } else {
        Mediation().CreateBanner(bannerAdUnitId_, BannerPosition::BottomCenter);
    }
    Mediation().SetBannerBackground(bannerAdUnitId_, Color::Hex(0x000000));
}

// The listeners hold the unit by reference. That works because both units are members: they live
// as long as the component, and `WhileAlive` drops any call that comes later.
AdListener MediationManager::CommonListener(Unit& unit) {
    AdListener listener;
    listener.loaded = WhileAlive([this, &unit](const AdInfo& advert) {
        Log(unit.logName, " loaded");
        LogWaterfall(advert.waterfall);
        onStartAdInfo_ = advert;
        unit.retryAttempt = 0;
    });
    listener.loadFailed = WhileAlive([this, &unit](const AdError& error) { LoadFailed(unit, error); });
    listener.displayFailed = WhileAlive([this, &unit](const AdError& error) {
        Log(unit.logName, " failed to display with error code: ", error.code);
        // Asks for a replacement at once; the growing delay applies only to failed loads.
        Load(unit);
        // The asker has locked the input and waits for one ending or the other.
        pendingReward_ = nullptr;
        EndShowing(&AdCallbacks::failed);
    });
    listener.revenuePaid = TrackingRevenue(unit.logName);
    return listener;
}

// The outcome is passed on without being judged, so `then` runs after whatever answer the bidding
// gives. The parameter is set first because the load or banner in `then` is meant to use it.
void MediationManager::Bid(const std::string& unitId, const std::string& slot, BidSize size,
                           std::function<void()> then) {
    Outside().preBid->RequestBid(slot, size, WhileAlive([unitId, then = std::move(then)](const BidOutcome& outcome) {
                                     Mediation().SetExtraParameter(unitId, outcome.parameter, outcome.value);
                                     then();
                                 }));
}

// Only a unit's first load goes through bidding. Retries and reloads call `Load` directly.
void MediationManager::LoadFirst(const Unit& unit, const std::string& slot, BidSize size) {
    if (!QuillSDKSettings::Load().PreBidService) return Load(unit);
    Bid(unit.id, slot, size, [&unit] { Mediation().Load(unit.kind, unit.id); });
}

void MediationManager::Load(const Unit& unit) {
    Log(unit.loadingLine);
    Mediation().Load(unit.kind, unit.id);
}

void MediationManager::LoadFailed(Unit& unit, const AdError& error) {
    // The count goes up before it is used, so the waits run 2, 4, 8, 16, 32 and 64 seconds and
    // then stay at 64. A successful load sets the count back to 0, and the next failure waits 2
    // seconds again.
    const int delay = 1 << std::min(++unit.retryAttempt, kMostRetryDoublings);
    LogWaterfall(error.waterfall);
    Log("Load failed: ", error.code, "\nRetrying in ", delay, "s...");
    Log(unit.logName, " failed to load with error code: ", error.code);
    StartRoutine(LoadAfter(&unit, delay));
}

Routine MediationManager::LoadAfter(const Unit* unit, int seconds) {
    co_await Seconds(seconds);
    Load(*unit);
}

void MediationManager::ShowInterstitial(const AdCallbacks& callbacks) {
    // Requests are counted before the checks, so the counters show how many were refused: five
    // requests with two refusals add 5 to `interstitialCalled` and 3 to `interstitialsShow`.
    ++Counters().interstitialCalled;
    SendEvent("interstitialCalled");
    if (IsInterstitialdAdReady() && IsCanShowInterstital()) {
        // The callbacks are stored before `Show`, so an ending reported from within that call
        // would still find them.
        BeginShowing(callbacks);
        Mediation().Show(AdKind::Interstitial, interstitial_.id);
        ++Counters().interstitialsShow;
        Log("Showing Interstitial");
        SendEvent("interstitialFilled");
        ReportAdRevenue(onStartAdInfo_, "interstitialStarted");
    } else {
        RunIfGiven(callbacks.failed);
    }
    Log("is CanShow Interstital - ", IsCanShowInterstital());
}

void MediationManager::ShowRewardedAd(const AdCallbacks& callbacks, const std::string& videoName) {
    lastRewardedVideoName_ = videoName;
    SendEvent("rewardedCall");
    ++Placement(videoName).rewardedVideoCalled;
    if (!IsRewardedAdReady()) {
        RunIfGiven(callbacks.failed);
        return Log("Rewarded Ad not ready");
    }
    BeginShowing(callbacks);
    pendingReward_ = callbacks.reward;
    // The entry is looked up again, not kept from above, because the start callback has run in
    // between and may have changed the list.
    ++Placement(videoName).rewardedVideoShow;
    Log("Showing rewarded ad");
    Mediation().Show(AdKind::Rewarded, rewarded_.id);
    ReportAdRevenue(onStartAdInfo_, "rewardedVideoStart");
    SendEvent("rewardedFilled");
}

void MediationManager::SetBannerShown(bool isShown) {
    // Repeated requests stop here, so the service hears only real changes between shown and
    // hidden.
    if (IsBannerActive() == isShown) return;
    if (isShown) {
        Mediation().ShowBanner(bannerAdUnitId_);
    } else {
        Mediation().HideBanner(bannerAdUnitId_);
    }
    SetIsBannerActive(isShown);
}

void MediationManager::BeginShowing(const AdCallbacks& callbacks) {
    RunIfGiven(callbacks.start);
    onScreen_.push_back(callbacks);
}

// `ending` selects which callback to run, `finish` or `failed`. The list is taken out before the
// loop, so a callback that shows another advert adds to a fresh list and not to the one being
// walked.
void MediationManager::EndShowing(std::function<void()> AdCallbacks::*ending) {
    for (const AdCallbacks& callbacks : std::exchange(onScreen_, {})) RunIfGiven(callbacks.*ending);
}

void MediationManager::InterstitialHidden(const AdInfo& advert) {
    Log("Interstitial dismissed");
    // The finish callbacks run before this closing is counted. If one of them sends the level
    // start event, which empties the counters, the closing falls into the next report.
    EndShowing(&AdCallbacks::finish);
    ++Counters().interstitialsComplete;
    SendEvent("interstitialClosed");
    SetInterstitialTimer(AdsManager::ins ? AdsManager::ins->Cooldown_period_between_INTs()
                                         : RemoteConfigValues::Get().cooldown_period_between_INTs);
    Load(interstitial_);
    ReportAdRevenue(advert, "interstitialClosed");
}

// Leaves `pendingReward_` in place, so a reward notification that arrives after the closing still
// pays out.
void MediationManager::RewardedHidden(const AdInfo& advert) {
    Log("Rewarded ad dismissed");
    Load(rewarded_);
    EndShowing(&AdCallbacks::finish);
    SetInterstitialTimer(AdsManager::ins ? AdsManager::ins->Cooldown_period_after_RVs()
                                         : RemoteConfigValues::Get().cooldown_period_after_RVs);
    ReportAdRevenue(advert, "rewardedVideoComplete");
    // Despite its name, this event counts closed videos, rewarded or not.
    SendEvent("rewardedVideoRewardGranted");
}

void MediationManager::RewardReceived() {
    Log("Rewarded ad received reward");
    // The callback is cleared before it runs. A second notification then pays nothing, and a
    // callback that asks for another video does not have its new reward wiped.
    RunIfGiven(std::exchange(pendingReward_, nullptr));
    // Searches without adding: if the counters were emptied while the video ran, no entry is made
    // for a completion alone.
    if (RewardedVideoData* placement = FindPlacement(lastRewardedVideoName_)) ++placement->rewardedVideoComplete;
}

}  // namespace vf::Quillo

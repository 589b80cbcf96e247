/*
 * Holds the advert state of a world and paces its interstitials. Requests leave as events on the
 * shared state, to which the implementations listen, so the hub itself never shows anything. A
 * timer counts down once a frame and sets the flag that says whether an interstitial is due. When
 * remote values arrive, the grace time is worked out anew, both the pacing and the idle timer
 * restart from it, and the offers on screen are redrawn.
 */
#include "services/adverts/advertisement_manager.h"

#include "core/save/save_system.h"
#include "engine/data/describe.h"
#include "engine/scene/world.h"
#include "game/main/game_logic.h"
#include "game/modes/special_level_manager.h"
#include "game/scene/game_scene_changer.h"
#include "services/adverts/ads_afk.h"
#include "services/adverts/ads_manager.h"
#include "services/outside_services.h"
#include "services/quill_sdk_settings.h"
#include "services/remote/remote_config_manager.h"
#include "services/remote/remote_config_values.h"
#include "ui/upgrades/idle_parameter_data_upgrade_manager.h"

namespace vf::Quillo {
namespace {

// Kept in the world rather than in a component, so that all advert components there see one timer
// and one set of events.
struct HubState {
    AdvertisementManager::SharedState shared;
    const QuillSDKSettings& settings = QuillSDKSettings::Load();
    double interstitialTimer = 0;
    bool canShowInterstitial = false;
    bool isBannerActive = false;
    bool awaitsRemoteValues = false;
    uint64_t lastTickFrame = 0;
};

HubState& Hub() { return World::Current().Get<HubState>(); }

bool IsReady(AdKind kind, const std::string& unit) {
    // With mediation switched off nothing is ever ready, and the service is not touched.
    return Hub().settings.MediationService && Outside().mediation->IsReady(kind, unit);
}

/// Redraws whatever the main scene was showing by the default values.
void RefreshOffers(const GameLogic& game) {
    Log(RemoteConfigValues::Get().RV_upgrades_show_after_level_x);
    // Each manager is optional, so a scene without one simply skips its redraw.
    if (game.characterUpgradeParameterManager) game.characterUpgradeParameterManager->RefreshCreatedData();
    if (game.megaFightManager) game.megaFightManager->ButtonRefreshInfo();
    if (game.trainingGameScene) game.trainingGameScene->ButtonRefreshInfo();
}

// Runs on every arrival of remote values and overwrites whatever was left on the pacing timer. A
// running idle countdown starts over too, since its length may have changed.
void ApplyRemoteValues() {
    if (SaveSystem::ins) Log(SaveSystem::ins->isFirstPlay);
    const double grace = AdvertisementManager::GraseTime();
    Log(grace);
    AdvertisementManager::SetInterstitialTimer(grace);
    if (AdsManager::ins) {
        AdsManager::ins->adsAFK->SetGraceTime(grace);
        AdsManager::ins->adsAFK->ActiveTimer();
    }
    if (GameLogic::ins) RefreshOffers(*GameLogic::ins);
}

}  // namespace

VF_DESCRIBE(AdvertisementManager) {}

AdvertisementManager::SharedState& AdvertisementManager::Shared() { return Hub().shared; }

double AdvertisementManager::GraseTime() {
    const auto& values = RemoteConfigValues::Get();
    // Without a save system the run counts as a later one and takes the sessions value.
    const bool isFirstPlay = SaveSystem::ins && SaveSystem::ins->isFirstPlay;
    return isFirstPlay ? values.INT_ftue_grace_time : values.INT_sessions_grace_time;
}

double AdvertisementManager::InterstitialTimer() { return Hub().interstitialTimer; }

void AdvertisementManager::SetInterstitialTimer(double time) {
    Log("SetInterstitialTimer ", time);
    Hub().interstitialTimer = time;
}

void AdvertisementManager::CalculateInterstitialTimer() {
    HubState& hub = Hub();
    // Decided before the subtraction, so the tick that uses up the time still counts as waiting.
    // With 0.01 left and a frame of 0.02 the timer falls to -0.01 and the flag stays false; the
    // next tick sets it. With isIntGraceTime off, the flag is true at every tick, whatever the
    // timer holds.
    const bool isWaiting = hub.settings.isIntGraceTime && hub.interstitialTimer > 0;
    if (isWaiting) hub.interstitialTimer -= Time::Delta();
    hub.canShowInterstitial = !isWaiting;
}

bool AdvertisementManager::IsCanShowInterstital() { return Hub().canShowInterstitial; }

bool AdvertisementManager::IsInterstitialdAdReady() {
    return IsReady(AdKind::Interstitial, Hub().settings.interstitialAdUnit);
}

bool AdvertisementManager::IsRewardedAdReady() { return IsReady(AdKind::Rewarded, Hub().settings.rewardedAdUnit); }

bool AdvertisementManager::IsBannerActive() { return Hub().isBannerActive; }

void AdvertisementManager::SetIsBannerActive(bool isActive) { Hub().isBannerActive = isActive; }

void AdvertisementManager::ShowInterstitial(const AdCallbacks& callbacks) {
    Shared().OnShowInterstitialEventHandler.Invoke(callbacks);
}

void AdvertisementManager::ShowRewardedAd(const AdCallbacks& callbacks, const std::string& videoName) {
    Shared().OnShowRewardedVideoEventHandler.Invoke(callbacks, videoName);
}

void AdvertisementManager::ShowBanner() { Shared().OnShowBannerEventHandler.Invoke(); }

void AdvertisementManager::HideBanner() { Shared().OnHideBannerEventHandler.Invoke(); }

std::string AdvertisementManager::GenerateUserID() {
    std::string id(64, '0');
    for (char& digit : id) digit = static_cast<char>('0' + Rng().Range(0, 10));
    return id;
}

void AdvertisementManager::Created() {
    // The exchange lets only the first component of a world subscribe; otherwise one arrival would
    // apply the values several times.
    if (!std::exchange(Hub().awaitsRemoteValues, true)) {
        RemoteConfigManager::OnRemoteConfigValuesReceived().Add(ApplyRemoteValues);
    }
}

void AdvertisementManager::FrameStep() {
    // Several advert components may be live, but the timer is one.
    if (std::exchange(Hub().lastTickFrame, Time::Frame()) != Time::Frame()) CalculateInterstitialTimer();
}

}  // namespace vf::Quillo

/*
 * Counts down while the screen is untouched and then asks AdsManager for an interstitial. Each
 * frame spends the shared grace time first and the countdown after it, and a touch during the
 * countdown starts it over. When it runs out the timer stops and raises its event;
 * ActiveAdsTriggerPoint, bound to that event, shows the advert and restarts the timer once it is
 * over.
 */
#include "services/adverts/ads_afk.h"

#include "engine/data/describe.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/world.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/advertisement_manager.h"
#include "services/remote/remote_config_values.h"

namespace vf {
namespace {

constexpr float kPausedScale = 0.01f;
constexpr double kParkedTime = 1000;

double& SharedGrace() { return Quillo::AdvertisementManager::Shared().AFKGraseTime; }

}  // namespace

VF_DESCRIBE(AdsAFK) {
    VF_FIELDS(remoteId, OnActiveTimerHandler, intTriggerPointAFKEventName, isPauseGame);
    VF_OPERATIONS(SetGraceTime, ActiveTimer, DeactiveTimer, ActiveAdsTriggerPoint, AdsTriggerPointEvent);
}

double AdsAFK::Timer() const {
    using Quillo::RemoteConfigValues;
    return RemoteConfigValues::NumberOr(remoteId, RemoteConfigValues::Get().AFK_INT_cooldown_period);
}

double AdsAFK::graceTime() const { return SharedGrace(); }

void AdsAFK::SetGraceTime(double seconds) {
    Log("AFK SetGraceTime ", seconds);
    SharedGrace() = seconds;
}

bool AdsAFK::IsCheckTouch() const { return world().Get<PointerInput>().IsPressed(); }

void AdsAFK::ActiveTimer() {
    time = Timer();
    isActive = true;
    Log("AFK ActiveTimer ", time);
}

void AdsAFK::DeactiveTimer() {
    Log("AFK DeactiveTimer");
    isActive = false;
    time = kParkedTime;
}

void AdsAFK::FrameStep() {
    // While adverts or interstitials are off, neither the grace time nor the countdown moves.
    if (!isActive || !AdsManager::ins->IsActive() || !AdsManager::ins->isInterstitial) return;
    // A full pause stops the count, but slow motion does not: at a scale of 0.01 a real second
    // still counts as one.
    const float elapsed = Time::Scale() > 0 ? Time::RealDelta() : 0;
    if (graceTime() > 0) {
        // Touches are not looked at during the grace time. With 10 seconds of grace and a
        // countdown of 30, the event comes after about 40 at the earliest.
        SharedGrace() -= elapsed;
    } else if (IsCheckTouch()) {
        ActiveTimer();
    } else if (time > 0) {
        time -= elapsed;
    } else {
        Log("AFK Timer DONE");
        // Stopped before the event, because a handler may start the timer again and a later stop
        // would undo that.
        DeactiveTimer();
        OnActiveTimerHandler.Invoke();
    }
}

void AdsAFK::ActiveAdsTriggerPoint() {
    AdsManager& ads = *AdsManager::ins;
    if (ads.IsActiveLock() || !ads.IsReadyInterstitial()) return ActiveTimer();
    if (isPauseGame) {
        scaleBeforePause_ = Time::Scale();
        Time::Scale(kPausedScale);
    }
    ads.ShowInterstitalTimer(0);
    // Readiness was checked above, so this callback is stored and the timer starts again after the
    // advert.
    ads.ShowInterstitial(intTriggerPointAFKEventName, [this] { AdsTriggerPointEvent(); });
}

void AdsAFK::AdsTriggerPointEvent() {
    // A slow motion that ended behind the advert has already set the scale it wants.
    if (isPauseGame && Time::Scale() == kPausedScale) Time::Scale(scaleBeforePause_);
    ActiveTimer();
}

}  // namespace vf

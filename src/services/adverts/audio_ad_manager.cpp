/*
 * Plays audio adverts on request and tells the asker how they went. At the start it creates the
 * plugin, listens to its playback events and subscribes to the two audio events of the shared hub
 * state. Both kinds of request meet in Play, which stores the callbacks and starts the plugin; the
 * plugin's events then pick the callback to run. One set of callbacks is kept, not one for each
 * request.
 */
#include "services/adverts/audio_ad_manager.h"

#include "engine/data/describe.h"
#include "services/adverts/ad_revenue.h"
#include "services/outside_services.h"
#include "services/quill_sdk_settings.h"

namespace vf::Quillo {

VF_DESCRIBE(AudioAdManager) { VF_FIELDS(audioAdPluginTemplate); }

void AudioAdManager::Started() {
    // Leaves before the plugin is made and before anything is subscribed, so with the service off
    // no request from the hub reaches Play.
    if (!QuillSDKSettings::Load().AudioAdService) return SetEnabled(false);
    audioAdPlugin = Instantiate(audioAdPluginTemplate);
    // Keeps the plugin alive when the scene changes.
    audioAdPlugin->node().KeepAcrossScenes();
    audioAdPlugin->onPlaybackStarted.Add(this, &AudioAdManager::PlaybackStarted);
    audioAdPlugin->onPlaybackCompleted.Add(this, &AudioAdManager::PlaybackCompleted);
    Shared().OnPlayAudioRewardedAd.Add(this, &AudioAdManager::PlayAudioRewarded);
    Shared().OnPlayAudioInterstitialdAd.Add(this, &AudioAdManager::PlayAudioInterstitial);
}

void AudioAdManager::PlayAudioInterstitial(bool isDuringTheLevel, const AudioAdCallbacks& callbacks) {
    Play(AudioAdFormat::Skippable, isDuringTheLevel, callbacks);
}

void AudioAdManager::PlayAudioRewarded(bool isDuringTheLevel, const AudioAdCallbacks& callbacks) {
    Play(AudioAdFormat::Rewarded, isDuringTheLevel, callbacks);
}

bool AudioAdManager::IsAudioAdReadyToPlay() const {
    // Shared with the callback, so an answer that comes late still has somewhere to write. Only
    // one given before CheckAvailability returns can change the result; otherwise it is false.
    const auto answer = std::make_shared<bool>(false);
    if (audioAdPlugin) audioAdPlugin->CheckAvailability([answer](bool isAvailable) { *answer = isAvailable; });
    return *answer;
}

void AudioAdManager::Play(AudioAdFormat format, bool isDuringTheLevel, const AudioAdCallbacks& callbacks) {
    using Callbacks = AudioAdCallbacks;
    for (const auto which :
         {&Callbacks::started, &Callbacks::skipped, &Callbacks::stopped, &Callbacks::failed, &Callbacks::finished}) {
        // Only callbacks that are set replace the stored ones; an empty one leaves that of an
        // earlier request in place.
        if (callbacks.*which) callbacks_.*which = callbacks.*which;
    }
    isPlayedDuringTheLevel = isDuringTheLevel;
    // Set before the request, so that it applies to this advert and not to the next.
    audioAdPlugin->format = format;
    audioAdPlugin->RequestAndPlay();
}

void AudioAdManager::PlaybackStarted(double estimatedRevenue) {
    Notify(&AudioAdCallbacks::started);
    AttributionService& attribution = *Outside().attribution;
    // Revenue is reported when playback starts, so an advert that is skipped later has been
    // counted already. The amount is the plugin's estimate.
    attribution.ReportAdRevenue(
        {.source = attribution.MediationSource(), .revenue = estimatedRevenue, .currency = kAdCurrency});
}

void AudioAdManager::PlaybackCompleted(AudioAdResult result) {
    switch (result) {
        case AudioAdResult::Finished:
            return Notify(&AudioAdCallbacks::finished);
        case AudioAdResult::Skipped:
            return Notify(&AudioAdCallbacks::skipped);
        case AudioAdResult::Stopped:
            return Notify(&AudioAdCallbacks::stopped);
        case AudioAdResult::Failed:
            return Notify(&AudioAdCallbacks::failed);
        case AudioAdResult::Other:
            // Ends without a callback, so an asker cannot count on hearing of every ending.
            return;
    }
}

void AudioAdManager::Notify(std::function<void()> AudioAdCallbacks::*which) const {
    // A copy, since the callback may make a request that replaces it.
    if (const auto callback = callbacks_.*which) callback();
}

}  // namespace vf::Quillo

#pragma once

#include "services/adverts/advertisement_manager.h"
#include "services/outside/audio_ad_plugin.h"

namespace vf::Quillo {

/// Offers audio adverts through the hub. They are wired up and ready, though this game asks for none.
class AudioAdManager : public AdvertisementManager {
    VF_TYPE(AudioAdManager, AdvertisementManager)
public:
    Ref<AudioAdPlugin> audioAdPluginTemplate;
    Ref<AudioAdPlugin> audioAdPlugin;
    bool isPlayedDuringTheLevel = false;

    // A callback that is left empty keeps the one from an earlier request.
    void PlayAudioInterstitial(bool isDuringTheLevel, const AudioAdCallbacks& callbacks);
    void PlayAudioRewarded(bool isDuringTheLevel, const AudioAdCallbacks& callbacks);
    /// False unless the service answers at once.
    bool IsAudioAdReadyToPlay() const;

private:
    void Started() override;
    void Play(AudioAdFormat format, bool isDuringTheLevel, const AudioAdCallbacks& callbacks);
    void PlaybackStarted(double estimatedRevenue);
    void PlaybackCompleted(AudioAdResult result);
    void Notify(std::function<void()> AudioAdCallbacks::*which) const;

    AudioAdCallbacks callbacks_;
};

}  // namespace vf::Quillo

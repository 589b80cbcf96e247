#pragma once

#include "services/outside/audio_ad_plugin.h"

namespace vf {
class SoundCue;
}

namespace vf::Quillo {

/// Plays a jingle where an audio advert would play.
class LocalAudioAds : public AudioAdPlugin {
    VF_TYPE(LocalAudioAds, AudioAdPlugin)
public:
    Ref<SoundCue> jingle;

    /// Stops the advert that is playing, if any.
    void RequestAndPlay() override;
    void CheckAvailability(std::function<void(bool)> onAnswer) override;
    /// A rewarded advert cannot be skipped.
    void Skip();
    void Stop() { Interrupt(AudioAdResult::Stopped); }

private:
    Routine Play();
    void Interrupt(AudioAdResult result);

    RoutineHandle playback_;
};

}  // namespace vf::Quillo

/*
 * Runs one playback at a time. RequestAndPlay ends a running one and starts Play, which waits,
 * checks the fault and then cues the jingle or reports a failure. Skip and Stop cut in through
 * Interrupt, which reports nothing when no playback is running.
 */
#include "services/providers/local_audio_ads.h"

#include "core/sound/sound_cue.h"
#include "engine/data/describe.h"
#include "services/providers/local_provider_settings.h"

namespace vf::Quillo {
namespace {

bool HasAdverts() {
    const AdFault fault = LocalProviderSettings::Get().adFault;
    return fault == AdFault::None || fault == AdFault::RewardAfterClose;
}

}  // namespace

VF_DESCRIBE(LocalAudioAds) {
    VF_FIELDS(jingle);
    VF_OPERATIONS(Skip, Stop);
}

void LocalAudioAds::RequestAndPlay() {
    Stop();
    playback_ = StartRoutine(Play());
}

void LocalAudioAds::CheckAvailability(std::function<void(bool)> onAnswer) { onAnswer(HasAdverts()); }

void LocalAudioAds::Skip() {
    if (format == AudioAdFormat::Skippable) Interrupt(AudioAdResult::Skipped);
}

Routine LocalAudioAds::Play() {
    co_await RealSeconds{LocalProviderSettings::Get().answerSeconds};
    const bool plays = HasAdverts();
    if (plays) {
        jingle->Cue();
        onPlaybackStarted.Invoke(LocalProviderSettings::Get().revenue);
        co_await RealSeconds{jingle->clip->Length()};
    }
    // The handle is cleared before the event, so a listener that requests the next advert at once
    // does not have its new handle overwritten here.
    playback_ = {};
    onPlaybackCompleted.Invoke(plays ? AudioAdResult::Finished : AudioAdResult::Failed);
}

void LocalAudioAds::Interrupt(AudioAdResult result) {
    if (!playback_.IsRunning()) return;
    playback_.Stop();
    jingle->Stop();
    onPlaybackCompleted.Invoke(result);
}

}  // namespace vf::Quillo

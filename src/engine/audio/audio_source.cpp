/*
 * Plays a clip as a position counted here and, if there is a device, a voice on it. Play starts
 * both; Advance moves the position and sends current settings to the voice. The position decides
 * when the clip has run out, so timing needs no device.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_recipe.h"
#include "engine/data/describe.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(AudioSource) {
    VF_FIELDS(clip, loop, volume, pitch, pitchSpread, spatial);
    VF_OPERATIONS(Play, Stop);
}

VF_DESCRIBE(AudioDistortionFilter) { VF_FIELDS(distortionLevel); }

VF_DESCRIBE(AudioListener) {}

void AudioSource::Play() {
    Stop();
    // Taken before the checks, so a Seek is spent even by a Play that starts nothing.
    const float startAt = std::exchange(startAt_, 0);
    if (!clip || !node().IsActive()) return;

    auto& audio = world().Get<AudioSystem>();
    playing_ = clip;
    position_ = Clamp(startAt, 0, clip->Length());
    pitchFactor_ = 1 + audio.random.Range(-pitchSpread, pitchSpread);
    audio.Follow(*this);
    if (auto* device = world().Find<AudioDevice>()) voice_ = device->Start(clip->Recipe(), position_, Settings());
}

void AudioSource::Stop() {
    playing_ = nullptr;
    if (voice_ != 0) world().Find<AudioDevice>()->Stop(std::exchange(voice_, 0));
}

void AudioSource::Advance(float realSeconds) {
    if (!IsPlaying()) return;
    if (voice_ != 0) world().Find<AudioDevice>()->Adjust(voice_, Settings());
    // Counted in seconds of the clip: at a combined pitch of 2, half a real second adds 1.
    position_ += realSeconds * pitch * pitchFactor_;
    if (position_ < playing_->Length()) return;
    if (loop) {
        position_ = playing_->Recipe()->loopStart;
    } else {
        // The voice number is kept, so a later Stop can still fade what the device has left.
        playing_ = nullptr;
    }
}

VoiceSettings AudioSource::Settings() const {
    const auto& audio = world().Get<AudioSystem>();
    const auto* filter = node().Get<AudioDistortionFilter>();
    return {.volume = loop && audio.loopsMuted ? 0 : volume,
            .pitch = pitch * pitchFactor_,
            .distortion = filter && filter->IsEnabled() ? filter->distortionLevel : 0,
            .loop = loop,
            .offset = audio.HeardFrom(node().Position(), spatial)};
}

void AudioListener::SwitchedOn() { world().Get<AudioSystem>().listener = &node(); }

}  // namespace vf

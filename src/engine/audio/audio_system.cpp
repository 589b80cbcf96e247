/*
 * Steps the followed sources at the end of each frame, dropping those that are gone or have
 * stopped, and turns points in the world into directions around the listener.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"

namespace vf {

void AudioSystem::Follow(AudioSource& source) {
    if (std::ranges::find(playing_, &source, &Ref<AudioSource>::get) == playing_.end()) playing_.emplace_back(&source);
}

Vec3 AudioSystem::HeardFrom(Vec3 point, float spatial) const {
    if (!listener || spatial <= 0) return {};
    // Spatial 0 is caught above and gives zero; small values start near straight ahead.
    return Lerp(kForward, listener->InverseTransformDirection(point - listener->Position()), spatial);
}

void AudioSystem::EndFrame() {
    for (AudioSource* source : playing_) {
        if (source) source->Advance(Time::RealDelta());
    }
    std::erase_if(playing_, [](const AudioSource* source) { return !source || !source->IsPlaying(); });
}

}  // namespace vf

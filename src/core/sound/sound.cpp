/*
 * Checks the sound setting and the source before a sound starts or stops; both Play forms and
 * StartPlay end in Start, which differs only in the loop flag.
 */
#include "core/sound/sound.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

struct SoundSetting {
    bool isOn = false;
};

bool IsOpenTo(const AudioSource* source) { return source && Sound::isSound(); }

void Start(AudioSource* source, AudioClip* clip, bool loop) {
    if (!IsOpenTo(source)) return;
    source->loop = loop;
    source->clip = clip;
    source->Play();
}

}  // namespace

bool Sound::isSound() { return World::Current().Get<SoundSetting>().isOn; }

void Sound::isSound(bool isOn) {
    World::Current().Get<SoundSetting>().isOn = isOn;
    // StopPlay does nothing while the setting is off, so loops already running have to be muted
    // here.
    World::Current().Get<AudioSystem>().loopsMuted = !isOn;
}

void Sound::Play(AudioSource* source, AudioClip* clip) { Start(source, clip, false); }

void Sound::Play(AudioSource* source, const std::vector<Ref<AudioClip>>& clips) {
    if (clips.empty()) return;
    Random& random = World::Current().Get<AudioSystem>().random;
    Play(source, clips[random.Range(0, static_cast<int>(clips.size()))]);
}

void Sound::StartPlay(AudioSource* source, AudioClip* clip) { Start(source, clip, true); }

void Sound::StopPlay(AudioSource* source) {
    // The source is checked first because its clip is read before the other overload can check it.
    if (source) StopPlay(source, source->clip);
}

void Sound::StopPlay(AudioSource* source, const AudioClip* clip) {
    if (!IsOpenTo(source)) return;
    if (source->clip == clip) source->Stop();
    // Cleared even when another clip is playing, so that one ends instead of repeating.
    source->loop = false;
}

}  // namespace vf

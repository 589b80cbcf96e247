#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace vf {

/// The gate through which the game starts and stops its sounds. While the sound setting is off, or the source
/// is missing, nothing is started or stopped. A new sound cuts off what its source was playing.
class Sound {
public:
    /// Off until the settings panel applies the saved setting. Switching it off silences running loops.
    static bool isSound();
    static void isSound(bool isOn);

    static void Play(AudioSource* source, AudioClip* clip);
    /// One of the clips, at random; nothing when there is none.
    static void Play(AudioSource* source, const std::vector<Ref<AudioClip>>& clips);
    /// Loops the clip.
    static void StartPlay(AudioSource* source, AudioClip* clip);
    static void StopPlay(AudioSource* source);
    /// Stops the source only if it plays that clip; any other plays to its end.
    static void StopPlay(AudioSource* source, const AudioClip* clip);
};

}  // namespace vf

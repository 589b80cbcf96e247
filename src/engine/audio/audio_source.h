#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace vf {

struct VoiceSettings;

/// Plays one clip at a time from its node, until the node is switched off. It keeps time on the world's real
/// clock, so the game behaves the same with and without loudspeakers. Game code plays through Sound.
class AudioSource : public Component {
    VF_TYPE(AudioSource, Component)
public:
    Ref<AudioClip> clip;
    bool loop = false;
    float volume = 1;       ///< 0 to 1.
    float pitch = 1;        ///< Speed of playback; 2 is an octave up.
    float pitchSpread = 0;  ///< Each play is up to this share higher or lower, so that repeats do not tire.
    float spatial = 0;      ///< 0 is heard in the middle, 1 from where the node is.

    /// Starts `clip`, cutting off what was playing. Does nothing on a node that is off.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_ != nullptr; }
    /// Makes the next Play start this many seconds into its clip.
    void Seek(float seconds) { startAt_ = seconds; }

protected:
    void SwitchedOff() override { Stop(); }

private:
    friend class AudioSystem;

    /// Moves the playback on by one frame and passes changed settings to the device.
    void Advance(float realSeconds);
    VoiceSettings Settings() const;

    Ref<AudioClip> playing_;
    uint64_t voice_ = 0;
    float startAt_ = 0;
    float position_ = 0;
    float pitchFactor_ = 1;
};

/// Overdrives the audio source on the same node.
class AudioDistortionFilter : public Component {
    VF_TYPE(AudioDistortionFilter, Component)
public:
    float distortionLevel = 0;  ///< 0 to 1.
};

/// The ears of the scene, on its camera. Without one every sound is heard in the middle.
class AudioListener : public Component {
    VF_TYPE(AudioListener, Component)
private:
    void SwitchedOn() override;
};

}  // namespace vf

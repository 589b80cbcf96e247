#pragma once

#include "engine/audio/audio_source.h"

namespace vf {

/// An audio source that needs no code: it plays its clip when it appears, or when a binding or an animation
/// calls Cue, and heeds the sound setting.
class SoundCue : public AudioSource {
    VF_TYPE(SoundCue, AudioSource)
public:
    bool playOnEnable = true;

    void Cue();

private:
    void SwitchedOn() override;
};

}  // namespace vf

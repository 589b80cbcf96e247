#pragma once

#include "engine/audio/audio_source.h"

namespace vf {

/// The scene's menu sounds, within reach of every button and panel. In a scene without one they are silent.
class SoundUIPattern : public Component {
    VF_TYPE(SoundUIPattern, Component)
public:
    static inline Ref<SoundUIPattern> ins;

    Ref<AudioSource> menuAs;
    Ref<AudioClip> clickAc, alertAc, selectAc, completeAc, progressAc;

    static void Click() { PlayOwn(&SoundUIPattern::clickAc); }
    static void Alert() { PlayOwn(&SoundUIPattern::alertAc); }
    static void Select() { PlayOwn(&SoundUIPattern::selectAc); }
    static void Complete() { PlayOwn(&SoundUIPattern::completeAc); }
    static void Progress() { PlayOwn(&SoundUIPattern::progressAc); }
    static void Play(AudioClip* clip);

private:
    static void PlayOwn(Ref<AudioClip> SoundUIPattern::*clip);
    void Created() override { ins = this; }
};

}  // namespace vf

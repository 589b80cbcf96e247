/*
 * Sends menu sounds to the one source of the instance in ins, so a new one cuts off the last.
 */
#include "core/sound/sound_ui_pattern.h"

#include "core/sound/sound.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(SoundUIPattern) {
    VF_FIELDS(menuAs, clickAc, alertAc, selectAc, completeAc, progressAc);
    type.Operation("Click", [](Self&) { Click(); });
    type.Operation("Alert", [](Self&) { Alert(); });
    type.Operation("Select", [](Self&) { Select(); });
    type.Operation("Complete", [](Self&) { Complete(); });
    type.Operation("Progress", [](Self&) { Progress(); });
    type.Operation<Ref<AudioClip>>("Play", [](Self&, AudioClip* clip) { Play(clip); });
}

void SoundUIPattern::Play(AudioClip* clip) {
    // A null clip leaves the source as it was.
    if (ins && clip) Sound::Play(ins->menuAs, clip);
}

// The member pointer lets static callers name a clip before an instance is known.
void SoundUIPattern::PlayOwn(Ref<AudioClip> SoundUIPattern::*clip) {
    if (ins) Sound::Play(ins->menuAs, (*ins).*clip);
}

}  // namespace vf

/*
 * Checks the sound setting itself, because it calls the source's own Play rather than going
 * through Sound.
 */
#include "core/sound/sound_cue.h"

#include "core/sound/sound.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(SoundCue) {
    VF_FIELDS(playOnEnable);
    VF_OPERATIONS(Cue);
}

void SoundCue::Cue() {
    if (Sound::isSound()) Play();
}

void SoundCue::SwitchedOn() {
    if (playOnEnable) Cue();
}

}  // namespace vf

/*
 * Accepts a sound recipe read from data only after checking its layers, duration and loop start,
 * then shares it with whoever plays the clip.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_recipe.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(AudioClip) {}

float AudioClip::Length() const { return recipe_->duration; }

void AudioClip::Load(const Value& source, Loader& loader) {
    constexpr float kLongest = 60;
    auto recipe = Read<SoundRecipe>(source, loader);
    if (recipe.layers.empty()) source.Fail("a sound needs at least one layer");
    if (recipe.duration <= 0 || recipe.duration > kLongest)
        source.Fail("the duration must lie between 0 and 60 seconds");
    // In a sound of 2 seconds, a loop starting at 2 would leave nothing to repeat.
    if (recipe.loopStart < 0 || recipe.loopStart >= recipe.duration)
        source.Fail("the loop must start inside the sound");
    recipe_ = std::make_shared<SoundRecipe>(std::move(recipe));
}

}  // namespace vf

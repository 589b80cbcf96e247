#pragma once

#include <vector>

#include "engine/audio/sound_recipe.h"

namespace vf {

inline constexpr int kSampleRate = 44100;
/// No generated sample is louder, so that a sound alone never needs the limiter.
inline constexpr float kCeiling = 0.9f;

/// Generates the mono samples of a sound. The same recipe always gives the same samples.
std::vector<float> Synthesise(const SoundRecipe& recipe);

}  // namespace vf

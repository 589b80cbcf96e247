#pragma once

#include <span>

namespace vf {

/// Loudness as ears judge it, in LUFS: the power of the sound after a filter that weighs the middle and the top
/// of the spectrum as hearing does. Samples are at the engine's rate.
class LoudnessMeter {
public:
    /// `channels` is 1 for a mono clip, heard as if from the middle, or 2 for left and right in turn.
    static float Momentary(std::span<const float> samples, int channels);
    /// Over the whole stretch, leaving out the near-silent moments, as a listener does over a fight.
    static float Integrated(std::span<const float> samples, int channels);
};

}  // namespace vf

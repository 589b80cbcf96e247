/*
 * Turns a recipe into samples in one pass: its layers are mixed note by note, then reverb, a low
 * cut, a loop seam or a fade, and a final gain work on the whole buffer in place. Each note runs
 * its oscillators through a filter and an envelope, steered once per block. The order counts: the
 * seam needs the final length, and the gain comes last so that no later step can lift a sample
 * over the ceiling. Random seeds derive from the recipe alone, which keeps the result repeatable.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/loudness.h"
#include "engine/base/random.h"

namespace vf {
namespace {

using Samples = std::vector<float>;

constexpr float kRate = kSampleRate;
constexpr float kReleaseTime = 0.008f;
constexpr float kLoopOverlap = 0.08f;

/// Pitch, cutoff and envelope change slowly, so they are worked out once for this many samples.
constexpr std::size_t kBlock = 16;

// Negative times count as 0, so a note that would start after the end gets no samples.
std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * kRate));
}

// The frequency ratio of an interval: 12 semitones give 2, -12 give 0.5.
float Interval(float semitones) { return std::exp2(semitones / 12); }

// Moves by equal ratios, as pitch is heard: from 400 to 100, half way is 200. An end of 0 holds
// the start value.
float Sweep(float from, float to, float progress) {
    return to > 0 && from > 0 ? from * std::pow(to / from, progress) : from;
}

class Oscillator {
public:
    Oscillator(Waveform wave, unsigned seed) : wave_(wave), random_(seed) {}

    /// `advance` is the share of a cycle that one sample covers, `shift` a phase offset in cycles.
    float Next(float advance, float shift) {
        phase_ = Wrap(phase_ + advance);
        const float phase = Wrap(phase_ + shift);
        switch (wave_) {
            case Waveform::Sine:
                return std::sin(2 * kPi * phase);
            case Waveform::Triangle:
                // The offset of 0.75 makes the triangle start at 0 and rise like the sine: phase
                // 0.25 gives 1, phase 0.75 gives -1.
                return 4 * std::abs(Wrap(phase + 0.75f) - 0.5f) - 1;
            case Waveform::Square:
                // Two saws half a cycle apart cancel each other's slope and leave -1, then 1, with
                // both edges already rounded.
                return Saw(phase, advance) - Saw(Wrap(phase + 0.5f), advance);
            case Waveform::Saw:
                return Saw(phase, advance);
            case Waveform::Noise:
                return Noise();
            case Waveform::Crackle:
                return Crackle(advance);
        }
        return 0;
    }

private:
    static float Wrap(float phase) { return phase - std::floor(phase); }

    /// The jump is rounded over two samples, or high notes would alias.
    static float Saw(float phase, float advance) {
        // Distance to the jump in samples. `advance` must be above 0, which the clamp in Steer
        // ensures.
        const float fromJump = std::min(phase, 1 - phase) / advance;
        const float rounding = fromJump < 1 ? (1 - fromJump) * (1 - fromJump) : 0;
        return 2 * phase - 1 + (phase < 0.5f ? rounding : -rounding);
    }

    float Noise() { return 2 * random_.Value() - 1; }

    float Crackle(float advance) {
        // The chance of a spark per sample is pitch over rate, so the pitch counts sparks a
        // second. A spark halves in about 57 samples; the tiny addend keeps it from sinking into
        // denormal numbers.
        spark_ = random_.Value() < advance ? 0.4f + random_.Value() : spark_ * 0.988f + 1e-9f;
        return spark_ * Noise();
    }

    Waveform wave_;
    Random random_;
    float phase_ = 0;
    float spark_ = 0;
};

/// A state-variable filter, which stays stable while its cutoff is swept.
class SweptFilter {
public:
    SweptFilter(SoundFilter kind, float resonance) : kind_(kind), damping_(1 / std::max(resonance, 0.1f)) {}

    // Must run before Next: with the slope still 0, a low or band filter would give silence. The
    // cutoff stays under half the rate, where the tangent has its pole.
    void Tune(float cutoff) {
        slope_ = std::tan(kPi * std::clamp(cutoff, 10.0f, 0.45f * kRate) / kRate);
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    float Next(float input) {
        if (kind_ == SoundFilter::None) return input;
        // Solves the feedback loop for this very sample instead of using the last output, which
        // would add a delay. The two states then carry the integrators on to the next sample.
        const float high = (input - (damping_ + slope_) * bandState_ - lowState_) * scale_;
        const float band = slope_ * high + bandState_;
        const float low = slope_ * band + lowState_;
        bandState_ = slope_ * high + band;
        lowState_ = slope_ * band + low;
        return kind_ == SoundFilter::Low ? low : kind_ == SoundFilter::Band ? band : high;
    }

private:
    SoundFilter kind_;
    float damping_;
    float slope_ = 0;
    float scale_ = 1;
    float bandState_ = 0;
    float lowState_ = 0;
};

/// One note of a layer.
class Note {
public:
    /// The sweeps are over after `sweepTime` seconds, the note after `length`.
    Note(const SoundLayer& layer, float semitones, float length, float sweepTime, unsigned seed)
        : layer_(layer),
          transpose_(Interval(semitones)),
          detune_(Interval(layer.detune)),
          length_(length),
          sweepTime_(sweepTime),
          first_(layer.wave, seed),
          second_(layer.wave, seed + 1),
          modulator_(Waveform::Sine, seed),
          filter_(layer.filter, layer.resonance) {}

    // Adds to what is there, so notes may overlap. The first pass always steers, which sets pitch
    // and filter before any sample is made.
    void AddTo(Samples& mix, std::size_t offset) {
        const std::size_t end = std::min(offset + SampleCount(length_), mix.size());
        for (std::size_t i = offset; i < end; ++i) {
            // Aims at the end of the block, because the level climbs in a straight line until
            // then.
            if ((i - offset) % kBlock == 0) Steer(static_cast<float>(i - offset + kBlock) / kRate);
            mix[i] += Next();
        }
    }

private:
    void Steer(float time) {
        // With a glide of 2, half the time covers 0.75 of the way. After the sweep the base is
        // held at 0, so progress stays at 1.
        const float progress = 1 - std::pow(std::max(1 - time / sweepTime_, 0.0f), layer_.glide);
        const float wobble = std::sin(2 * kPi * layer_.wobbleRate * time);
        const float pitch = Sweep(layer_.pitch, layer_.pitchEnd, progress) * transpose_;
        advance_ = std::clamp(pitch * Interval(layer_.vibrato * wobble) / kRate, 1e-6f, 0.45f);
        filter_.Tune(Sweep(layer_.cutoff, layer_.cutoffEnd, progress));
        // Tremolo only lowers the level: a depth of 0.5 swings between half and full.
        const float level = Envelope(time) * (1 - layer_.tremolo * (1 - wobble) / 2);
        levelStep_ = (level - level_) / kBlock;
    }

    float Envelope(float time) const {
        const float rise = std::min(time / std::max(layer_.attack, 1e-4f), 1.0f);
        // Falls from 1 at the end of the attack to 0 at the note's end. A decay of 2 leaves a
        // quarter half way; a decay of 0 leaves 1 throughout, and only the release closes the
        // note.
        const float left = std::clamp((length_ - time) / std::max(length_ - layer_.attack, 1e-4f), 0.0f, 1.0f);
        const float release = std::clamp((length_ - time) / kReleaseTime, 0.0f, 1.0f);
        return rise * std::pow(left, layer_.decay) * release;
    }

    float Next() {
        level_ += levelStep_;
        float shift = 0;
        if (layer_.fmDepth > 0) {
            // The depth is in radians and the phase in cycles, hence the division.
            shift = modulator_.Next(advance_ * layer_.fmRatio, 0) * layer_.fmDepth * level_ / (2 * kPi);
        }
        float sample = first_.Next(advance_, shift);
        if (layer_.detune != 0) sample = 0.6f * (sample + second_.Next(advance_ * detune_, shift));
        // The level comes before the drive, so a note loses its saturation as it fades.
        sample = filter_.Next(sample) * level_;
        return layer_.gain * (layer_.drive > 0 ? std::tanh(sample * layer_.drive) : sample);
    }

    // Held by reference, so the layer must outlive the note.
    const SoundLayer& layer_;
    float transpose_;
    float detune_;
    float length_;
    float sweepTime_;
    Oscillator first_;
    Oscillator second_;
    Oscillator modulator_;
    SweptFilter filter_;
    float advance_ = 0;
    float level_ = 0;
    float levelStep_ = 0;
};

Samples MixLayers(const SoundRecipe& recipe, float duration) {
    Samples mix(SampleCount(duration));
    unsigned seed = static_cast<unsigned>(mix.size());
    for (const SoundLayer& layer : recipe.layers) {
        float start = layer.start;
        for (const float semitones : layer.notes.empty() ? std::vector<float>{0} : layer.notes) {
            // An open-ended note lasts to the end of the sound, so later notes are shorter: with a
            // duration of 1 and a step of 0.25 they last 1, 0.75, 0.5 and so on.
            const float length = layer.length > 0 ? layer.length : duration - start;
            // Sweeps come to rest where the loop begins, so that the looped part is steady.
            const float sweepTime = recipe.loopStart > start ? std::min(length, recipe.loopStart - start) : length;
            // A new seed for each note keeps noise in overlapping notes from being identical.
            seed += 7919;
            Note(layer, semitones, length, sweepTime, seed).AddTo(mix, SampleCount(start));
            start += layer.step;
        }
    }
    return mix;
}

/// Four damped echoes of unrelated lengths blur into a small bright hall.
void AddReverb(Samples& samples, float amount) {
    constexpr std::array<std::size_t, 4> kDelays{1319, 1637, 1811, 2203};
    // Every echo line is fed from this copy, so that no line picks up another's output.
    const Samples dry = samples;
    for (const std::size_t delay : kDelays) {
        Samples line(delay);
        float damped = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            float& slot = line[i % delay];
            samples[i] += slot * amount * 0.4f;
            // A low-pass inside the feedback dulls each repeat, and the factor of 0.74 below makes
            // the repeats die out.
            damped += (slot - damped) * 0.55f;
            slot = dry[i] + damped * 0.74f;
        }
    }
}

/// Takes out what is too low to hear, which would only use up headroom.
void RemoveRumble(Samples& samples) {
    SweptFilter filter(SoundFilter::High, 0.7f);
    filter.Tune(32);
    for (float& sample : samples) sample = filter.Next(sample);
}

/// Fades what precedes the loop's start into the end, so the jump back continues the waveform.
void CloseLoop(Samples& samples, std::size_t loopStart, std::size_t overlap) {
    for (std::size_t i = 1; i <= overlap; ++i) {
        const float angle = kPi / 2 * static_cast<float>(i - 1) / static_cast<float>(overlap);
        float& sample = samples[samples.size() - i];
        sample = samples[loopStart - i] * std::cos(angle) + sample * std::sin(angle);
    }
}

void FadeOut(Samples& samples) {
    // Below 8 samples this is 0 and nothing fades; otherwise the last sample ends at exactly 0.
    const std::size_t length = samples.size() / 8;
    for (std::size_t i = 0; i < length; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
    }
}

/// Sets the sound's loudness, as far as its loudest sample stays below the ceiling.
void Normalise(Samples& samples, float loudness) {
    // Starts above 0 so that silence does not divide by zero.
    float loudest = 1e-6f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    const float gain = std::pow(10.0f, (loudness - LoudnessMeter::Momentary(samples, 1)) / 20);
    // One gain for all samples keeps the waveform's shape. To go from -26 to -20 LUFS takes about
    // 2, but a peak of 0.6 allows only 1.5, and the sound stays quieter than asked.
    for (float& sample : samples) sample *= std::min(gain, kCeiling / loudest);
}

}  // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    const bool isLoop = recipe.loopStart > 0;
    // A loop is generated a little too long, so that its layers' release falls outside it.
    Samples samples = MixLayers(recipe, recipe.duration + (isLoop ? 2 * kReleaseTime : 0));
    if (recipe.reverb > 0) AddReverb(samples, recipe.reverb);
    RemoveRumble(samples);
    samples.resize(SampleCount(recipe.duration));
    if (isLoop) {
        const std::size_t loopStart = std::min(SampleCount(recipe.loopStart), samples.size());
        // A loop start of 0.05 s leaves only 2205 samples before it, so the overlap shrinks from
        // 3528 to that.
        CloseLoop(samples, loopStart, std::min({SampleCount(kLoopOverlap), loopStart, samples.size() - loopStart}));
    } else {
        FadeOut(samples);
    }
    Normalise(samples, recipe.loudness + recipe.trim);
    return samples;
}

}  // namespace vf

#pragma once

#include <vector>

#include "engine/data/declare.h"

namespace vf {

enum class Waveform { Sine, Triangle, Square, Saw, Noise, Crackle };
VF_ENUM(Waveform, Sine, Triangle, Square, Saw, Noise, Crackle)

enum class SoundFilter { None, Low, Band, High };
VF_ENUM(SoundFilter, None, Low, Band, High)

/// One voice of a generated sound: an oscillator, a filter and a loudness envelope.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float gain = 1;
    float start = 0;   ///< Seconds into the sound.
    float length = 0;  ///< Seconds; 0 lasts to the end of the sound.

    float pitch = 440;   ///< Hz. For Crackle, the number of sparks a second.
    float pitchEnd = 0;  ///< Hz at the end of the layer; 0 holds the pitch.
    float glide = 1;     ///< Above 1, pitch and cutoff cover most of their way early.
    float detune = 0;    ///< Semitones to a second oscillator that thickens the first.

    float attack = 0.002f;  ///< Seconds to full loudness.
    float decay = 2;        ///< How steeply the layer dies away; 0 holds it to its end.

    float fmRatio = 1;  ///< Modulator frequency over pitch; whole numbers sound brassy, others like bells.
    float fmDepth = 0;  ///< Radians; fades with the envelope.

    float wobbleRate = 0;  ///< Hz, shared by vibrato and tremolo.
    float vibrato = 0;     ///< Semitones.
    float tremolo = 0;     ///< 0 to 1.

    SoundFilter filter = SoundFilter::None;
    float cutoff = 1000;     ///< Hz.
    float cutoffEnd = 0;     ///< Hz at the end of the layer; 0 holds the cutoff.
    float resonance = 0.7f;  ///< The filter's Q.
    float drive = 0;         ///< Saturation after the envelope; 2 is warm, 8 is torn.

    std::vector<float> notes;  ///< Plays the layer once for each entry, this many semitones up.
    float step = 0;            ///< Seconds between notes; 0 makes a chord.

    VF_RECORD(wave, gain, start, length, pitch, pitchEnd, glide, detune, attack, decay, fmRatio, fmDepth, wobbleRate,
              vibrato, tremolo, filter, cutoff, cutoffEnd, resonance, drive, notes, step)
};

/// The description from which a sound is generated.
struct SoundRecipe {
    float duration = 0.5f;  ///< Seconds.
    /// LUFS at the sound's loudest moment, which sets its place in the mix. Each kind of sound (interface, body,
    /// combat, reward) has its own, in the fragment that the kind's sounds extend.
    float loudness = -20;
    /// dB from the kind's loudness, for a sound that is meant to stand out or to stay under the others.
    float trim = 0;
    float reverb = 0;  ///< Share of room sound, 0 to 1.
    /// Seconds. When above 0, a looping source plays the sound once and then repeats it from here, without a click.
    float loopStart = 0;
    std::vector<SoundLayer> layers;

    VF_RECORD(duration, loudness, trim, reverb, loopStart, layers)
};

}  // namespace vf

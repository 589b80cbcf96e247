#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace vf {

struct SoundRecipe;

/// How one playing sound is heard.
struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    float distortion = 0;  ///< 0 to 1.
    bool loop = false;
    Vec3 offset;  ///< Metres from the listener, in the listener's space; zero is "in the head".

    bool operator==(const VoiceSettings&) const = default;
};

/// The loudspeakers. Mixes the playing voices through a limiter, so that a crowd of explosions
/// never clips, though the sounds leave it headroom enough to be rarely needed. A voice that is stopped fades out
/// rather than clicking, and copies of one clip started together are spread in pitch and capped.
/// Only one device may be open at a time.
class AudioDevice {
public:
    /// Names a playing sound. A voice that has ended is ignored wherever it is passed.
    using Voice = std::uint64_t;
    using Recipe = std::shared_ptr<const SoundRecipe>;

    /// What became of one voice, for whoever listens to the mix afterwards. Times are seconds of output.
    struct Played {
        Recipe recipe;
        VoiceSettings settings;
        double start = 0;
        double end = -1;  ///< When it was stopped or made way for another; -1 when it played out or plays on.
        bool isStolen = false;
        bool isRamped = false;  ///< Its stop faded out rather than cut.
        bool isHeard = true;    ///< False when it was stopped before a sample of it was mixed.
    };

    /// The user's loudspeakers; null when there are none.
    static std::unique_ptr<AudioDevice> OpenDefault();
    /// A device that plays only as far as `Render` is asked to, for tests. Without the limiter its samples may
    /// pass full scale, which shows how loud the mix would have been.
    static std::unique_ptr<AudioDevice> OpenLoopback(bool isLimited = true);

    class Mixer;
    explicit AudioDevice(std::unique_ptr<Mixer> mixer);
    ~AudioDevice();

    /// Generates sounds on a worker thread, so that none is first made in the middle of a fight.
    void Prepare(std::vector<Recipe> recipes);

    /// Starts a sound `time` seconds in. With every voice busy, the oldest one-shot fades out to make way.
    /// Returns 0, a voice never heard, for a copy beyond those of its clip that may start together.
    Voice Start(const Recipe& recipe, float time, const VoiceSettings& settings);
    void Adjust(Voice voice, const VoiceSettings& settings);
    /// Fades the voice out over 15 ms.
    void Stop(Voice voice);

    void SetMuted(bool muted);

    /// The next seconds of a loopback device's output: left and right samples in turn.
    std::vector<float> Render(float seconds);

    /// Starts to keep the story of every voice from now on.
    void KeepHistory();
    std::span<const Played> History() const;

private:
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace vf

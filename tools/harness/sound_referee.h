#pragma once

#include "engine/audio/audio_device.h"
#include "harness/headless_game.h"

namespace vf {

/// What a fight sounded like, through the engine's own output.
struct FightSound {
    struct Voice {
        std::string clip;     ///< The clip's path.
        double start = 0;     ///< Seconds from the fight's first frame.
        double seconds = -1;  ///< How long it was heard before it was stopped; -1 when it played out.
        bool isStolen = false;
        bool isRamped = false;
    };

    int level = 0;
    bool isWon = false;
    double seconds = 0;         ///< From the first touch to the end of the fight.
    double recordedBefore = 0;  ///< Seconds of the recording before the first touch.
    std::vector<Voice> voices;
    /// Stops and steals that cut a voice off rather than fade it.
    int hardStops = 0;
    /// Plays heard for two frames or less: a sound that flickers on and off.
    int flickerPlays = 0;
    /// The loudest sample of the mix as it reaches the limiter.
    float peakBeforeLimiterDbfs = 0;
    /// Samples that the limiter leaves at full scale.
    int fullScaleSamples = 0;
    /// The most the limiter takes off, in dB.
    float limiterMaxDb = 0;
    /// From the first touch to the end of the fight.
    float fightLufs = 0;
    /// The win or lose stinger on its own, at its loudest moment; below -100 when none played.
    float stingerLufs = -200;
};

class Campaign;

/// Listens to one campaign fight from its first touch through the end screens. The fight is played twice on the
/// same seed, so that the mix is heard both before and after the limiter: nothing that decides play differs.
/// `options` may stage a campaign of its own; `coach` may change how the pilot fights.
FightSound HearFight(int level, uint64_t seed = 1, const HeadlessGame::Options& options = {},
                     const std::function<void(Campaign&)>& coach = {});

/// Writes left and right samples in turn as a WAVE file of 32-bit floats.
void WriteWave(const std::string& path, std::span<const float> samples);

/// Records the mix of every world the game starts, through a loopback device.
class SoundRecorder {
public:
    /// Call on the options before the game starts.
    SoundRecorder(HeadlessGame::Options& options, bool isLimited);
    /// Call after every frame: renders as much as the frame took.
    void Listen(const HeadlessGame& game);
    /// Seconds recorded so far.
    double Now() const { return static_cast<double>(samples.size()) / (2.0 * kRate); }

    static constexpr int kRate = 44100;
    /// Left and right in turn.
    std::vector<float> samples;

private:
    const AudioDevice* device_ = nullptr;
    double owed_ = 0;
};

}  // namespace vf

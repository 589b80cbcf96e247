/*
 * Plays the same fight twice, once through the limiter and once without it, and turns the two
 * recordings into measurements. SoundRecorder puts a loopback device into the world and pulls the
 * mix out frame by frame, while Record notes when the fight starts and ends on that recording's
 * clock. HearVoices then reads the device's history, and HearLimiter compares the two mixes sample
 * by sample, which works only while both runs play alike.
 */
#include "harness/sound_referee.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/loudness.h"
#include "engine/audio/sound_recipe.h"
#include "engine/data/documents.h"
#include "engine/scene/asset_store.h"
#include "game/main/game_logic.h"
#include "harness/campaign.h"

namespace vf {
namespace {

/// A play this short is heard as a flicker: two frames of the game.
constexpr double kFlickerSeconds = 2 / 60.0 + 1e-3;
/// What the end screens take to show, with their stinger.
constexpr float kAfterFightSeconds = 6;
/// Any sample at least this loud is at full scale: the limiter's ceiling is a hair below 1.
constexpr float kFullScale = 0.999f;
/// Stretches over which the limiter's work is judged: short enough to catch its fastest grip.
constexpr std::size_t kEnvelopeFrames = 220;
/// The limiter looks a millisecond ahead, so its output comes this many frames after the mix it is given.
constexpr std::size_t kLimiterDelayFrames = 44;
/// Quieter than this, the limiter has nothing to do, and rounding would pose as its work.
constexpr float kAudible = 0.05f;

// The floor turns silence into -200 dB instead of minus infinity; an amplitude of 0.5 gives about
// -6 dB.
double Dbfs(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-10)); }

// Keyed by the recipe's address, because the history refers to recipes rather than paths.
// HearVoices looks names up with at(), which throws for a recipe that is not listed here.
std::map<const SoundRecipe*, std::string> ClipNames(const World& world) {
    std::map<const SoundRecipe*, std::string> names;
    for (const std::string& path : world.Assets().Files().List("sounds")) {
        if (!IsFragment(path)) names[world.Assets().Require<AudioClip>(path).Recipe().get()] = path;
    }
    return names;
}

/// One run of the fight, heard on one device.
struct Take {
    std::vector<float> samples;
    std::vector<AudioDevice::Played> history;
    std::map<const SoundRecipe*, std::string> names;
    // Seconds on the recorder's clock; -1 until the moment has been seen.
    double fightStart = -1;
    double fightEnd = -1;
    bool isWon = false;
};

Take Record(int level, uint64_t seed, HeadlessGame::Options options, const std::function<void(Campaign&)>& coach,
            bool isLimited) {
    options.seed = seed;
    // Must come before the game, since its constructor wraps the options.prepare that the game is
    // given. Being declared first, it also outlives the game, whose afterFrame refers to it.
    SoundRecorder recorder(options, isLimited);
    HeadlessGame game(options);
    Campaign campaign(game, seed);
    if (coach) coach(campaign);
    // A retry offer taken at once would start the fight again without the failed screen and its stinger.
    campaign.habits.watchesAdverts = false;
    campaign.SkipToLevel(level);

    Take take;
    game.afterFrame = [&] {
        // Listening comes first, so Now() already includes this frame when a time is noted. Only
        // the first start and the first end after it are kept.
        recorder.Listen(game);
        const bool isGame = GameLogic::ins && GameLogic::ins->isGame;
        if (isGame && take.fightStart < 0) take.fightStart = recorder.Now();
        if (!isGame && take.fightStart >= 0 && take.fightEnd < 0) take.fightEnd = recorder.Now();
    };
    take.isWon = campaign.PlayAttempt().isWon;
    game.Run(kAfterFightSeconds);

    const auto history = game.world().Find<AudioDevice>()->History();
    take.history.assign(history.begin(), history.end());
    take.samples = std::move(recorder.samples);
    take.names = ClipNames(game.world());
    return take;
}

/// The stinger as the engine plays it, alone, with the settings it had in the fight.
float LoudnessAlone(const AudioDevice::Played& played) {
    const auto device = AudioDevice::OpenLoopback(false);
    device->Start(played.recipe, 0, played.settings);
    // Pitch shortens the playing time: a recipe of 2 s at pitch 1.25 is rendered for 1.6 s.
    const std::vector<float> samples = device->Render(played.recipe->duration / played.settings.pitch);
    return LoudnessMeter::Momentary(samples, 2);
}

void HearVoices(const Take& take, FightSound& sound) {
    const AudioDevice::Played* stinger = nullptr;
    for (const AudioDevice::Played& played : take.history) {
        const std::string& clip = take.names.at(played.recipe.get());
        // A negative end means the voice was never stopped, so it can be neither a hard stop nor a
        // flicker.
        const double heard = played.end >= 0 ? played.end - played.start : -1;
        sound.voices.push_back({.clip = clip,
                                .start = played.start - take.fightStart,
                                .seconds = heard,
                                .isStolen = played.isStolen,
                                .isRamped = played.isRamped});
        // Voices from before the fight are still listed above, with a negative start, but are left
        // out of the counts.
        if (played.start < take.fightStart || !played.isHeard) continue;
        if (heard >= 0 && !played.isRamped) ++sound.hardStops;
        if (heard >= 0 && heard <= kFlickerSeconds) ++sound.flickerPlays;
        const bool isStinger = clip == "sounds/reward/win" || clip == "sounds/reward/lose";
        // Only the first stinger from the fight's end onwards is measured.
        if (isStinger && played.start >= take.fightEnd && !stinger) stinger = &played;
    }
    if (stinger) sound.stingerLufs = LoudnessAlone(*stinger);
}

void HearLimiter(const Take& limited, const Take& raw, FightSound& sound) {
    // Truncated to a whole frame before doubling, so the index is even and falls on a left sample:
    // 1.5 s gives frame 66150 and index 132300.
    const auto from = static_cast<std::size_t>(limited.fightStart * SoundRecorder::kRate) * 2;
    const std::size_t delay = 2 * kLimiterDelayFrames;
    // Stopping short by the delay keeps limited.samples[j + delay] inside the recording.
    const std::size_t to = std::min(limited.samples.size() - delay, raw.samples.size());
    float rawPeak = 0;
    for (std::size_t i = from; i < to; ++i) {
        rawPeak = std::max(rawPeak, std::abs(raw.samples[i]));
        if (std::abs(limited.samples[i]) >= kFullScale) ++sound.fullScaleSamples;
    }
    sound.peakBeforeLimiterDbfs = static_cast<float>(Dbfs(rawPeak));
    // Steps through whole windows of 440 samples, about 5 ms of stereo; a shorter remainder at the
    // end is not judged.
    for (std::size_t i = from; i + 2 * kEnvelopeFrames <= to; i += 2 * kEnvelopeFrames) {
        float rawLoudest = 0;
        float limitedLoudest = 0;
        for (std::size_t j = i; j < i + 2 * kEnvelopeFrames; ++j) {
            rawLoudest = std::max(rawLoudest, std::abs(raw.samples[j]));
            // Shifted by the delay so that both peaks come from the same moment of the mix.
            limitedLoudest = std::max(limitedLoudest, std::abs(limited.samples[j + delay]));
        }
        if (rawLoudest < kAudible) continue;
        // A raw peak of 1.0 that comes out as 0.5 counts as about 6 dB. The running maximum starts
        // at 0, so a window that comes out louder changes nothing.
        sound.limiterMaxDb = std::max(sound.limiterMaxDb, static_cast<float>(Dbfs(rawLoudest / limitedLoudest)));
    }
}

}  // namespace

void WriteWave(const std::string& path, std::span<const float> samples) {
    std::ofstream file(path, std::ios::binary);
    // Writes a value's bytes as they lie in memory, so the argument's type sets the width of the
    // header field; hence the explicit integer types below.
    const auto put = [&](auto value) { file.write(reinterpret_cast<const char*>(&value), sizeof value); };
    const auto bytes = static_cast<std::uint32_t>(samples.size_bytes());
    file.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36. One second of stereo has 352800 bytes of data and gives 352836.
    put(36 + bytes);
    file.write("WAVEfmt ", 8);
    put(std::uint32_t{16});
    put(std::uint16_t{3});  // samples are floats
    put(std::uint16_t{2});
    put(std::uint32_t{SoundRecorder::kRate});
    put(static_cast<std::uint32_t>(sizeof(float) * 2 * SoundRecorder::kRate));
    put(std::uint16_t{2 * sizeof(float)});
    put(std::uint16_t{32});
    file.write("data", 4);
    put(bytes);
    file.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

SoundRecorder::SoundRecorder(HeadlessGame::Options& options, bool isLimited) {
    // The earlier prepare is copied into the new one and runs first, so a caller's staging is
    // kept.
    options.prepare = [isLimited, prepare = options.prepare](World& world) {
        if (prepare) prepare(world);
        world.Provide<AudioDevice>(AudioDevice::OpenLoopback(isLimited)).KeepHistory();
    };
}

void SoundRecorder::Listen(const HeadlessGame& game) {
    auto& device = *game.world().Find<AudioDevice>();
    // Another device means another world: the recording starts over, and Now() counts from 0
    // again.
    if (&device != device_) {
        device_ = &device;
        samples.clear();
        owed_ = 0;
    }
    // The part of a frame that cannot be rendered yet is carried over. A step of 1/64 s is
    // 689.0625 frames: 689 are rendered now, and the remainders add up to one more after 16 steps.
    owed_ += Time::RealDelta();
    const auto frames = static_cast<std::size_t>(owed_ * kRate);
    owed_ -= static_cast<double>(frames) / kRate;
    // The extra tenth of a frame keeps float rounding from bringing the time below the whole
    // number of frames.
    const std::vector<float> next = device.Render(static_cast<float>(frames) / kRate + 0.1f / kRate);
    samples.insert(samples.end(), next.begin(), next.end());
}

FightSound HearFight(int level, uint64_t seed, const HeadlessGame::Options& options,
                     const std::function<void(Campaign&)>& coach) {
    const Take limited = Record(level, seed, options, coach, true);
    const Take raw = Record(level, seed, options, coach, false);
    // The end times can be compared exactly because both derive from whole sample counts. Without
    // this check, HearLimiter could set unrelated moments against each other.
    if (raw.history.size() != limited.history.size() || raw.fightEnd != limited.fightEnd) {
        throw PlayFailure(Concat("the two runs of level ", level, " played differently"));
    }
    FightSound sound{.level = level,
                     .isWon = limited.isWon,
                     .seconds = limited.fightEnd - limited.fightStart,
                     .recordedBefore = limited.fightStart};
    // The folder must already exist, as opening a file does not create it.
    if (const char* folder = std::getenv("SOUND_RECORDINGS")) {
        WriteWave(Concat(folder, "/level_", level, ".wav"), limited.samples);
        WriteWave(Concat(folder, "/level_", level, "_unlimited.wav"), raw.samples);
    }
    HearVoices(limited, sound);
    HearLimiter(limited, raw, sound);
    const auto first = static_cast<std::size_t>(limited.fightStart * SoundRecorder::kRate) * 2;
    const auto last = static_cast<std::size_t>(limited.fightEnd * SoundRecorder::kRate) * 2;
    sound.fightLufs = LoudnessMeter::Integrated(std::span(limited.samples).subspan(first, last - first), 2);
    return sound;
}

}  // namespace vf

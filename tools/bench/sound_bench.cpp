#include <cstdio>
#include <cstdlib>

#include "bench/figure.h"
#include "harness/sound_referee.h"

namespace vf {
namespace {

/// A tower of stones in the fourth group, the busiest level, and a crowd with bombs.
constexpr int kHeardLevels[] = {8, 19, 27};

/// Prints each voice of a fight, for finding what a figure counts: set SOUND_VOICES. SOUND_RECORDINGS names a
/// folder for the recordings.
void ListVoices(const FightSound& sound) {
    if (!std::getenv("SOUND_VOICES")) return;
    std::printf("# level %d %s after %.2f s, recorded from %.2f s before: %.1f LUFS, stinger %.1f LUFS\n", sound.level,
                sound.isWon ? "won" : "lost", sound.seconds, sound.recordedBefore, sound.fightLufs, sound.stingerLufs);
    for (const FightSound::Voice& voice : sound.voices) {
        std::printf("# level %d %8.3f %-30s %7.3f%s%s\n", sound.level, voice.start, voice.clip.c_str(), voice.seconds,
                    voice.isStolen ? " stolen" : "", voice.isRamped ? " ramped" : "");
    }
}

/// Plays the fights of three levels twice each, before and after the limiter, and hears them.
void HeardFights(benchmark::State& state) {
    for (auto _ : state) {
        Stopwatch watch;
        double hardStops = 0, flickers = 0, fullScale = 0;
        double peak = -200, limiter = 0, loudest = -200, crown = 200;
        for (const int level : kHeardLevels) {
            const FightSound sound = HearFight(level);
            ListVoices(sound);
            hardStops += sound.hardStops;
            flickers += sound.flickerPlays;
            fullScale += sound.fullScaleSamples;
            peak = std::max<double>(peak, sound.peakBeforeLimiterDbfs);
            limiter = std::max<double>(limiter, sound.limiterMaxDb);
            loudest = std::max<double>(loudest, sound.fightLufs);
            crown = std::min<double>(crown, sound.stingerLufs - sound.fightLufs);
            state.counters[Concat("sound_fight_lufs_", level)] = sound.fightLufs;
            state.counters[Concat("sound_stinger_lufs_", level)] = sound.stingerLufs;
        }
        state.counters["sound_hard_stops"] = hardStops;
        state.counters["sound_flicker_plays"] = flickers;
        state.counters["sound_full_scale_samples"] = fullScale;
        state.counters["sound_peak_before_limiter_dbfs"] = peak;
        state.counters["sound_limiter_max_db"] = limiter;
        state.counters["sound_fight_lufs"] = loudest;
        state.counters["sound_stinger_minus_fight_lu"] = crown;
        state.SetIterationTime(watch.Lap() / 1000);
    }
}
BENCHMARK(HeardFights)->Name("sound_fights_ms")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
}  // namespace vf

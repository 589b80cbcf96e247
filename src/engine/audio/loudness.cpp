#include "engine/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio/synthesiser.h"

namespace vf {
namespace {

constexpr double kSilence = -70;
constexpr double kBlockSeconds = 0.4;
constexpr double kHopSeconds = 0.1;
/// Blocks this far below the stretch's average are pauses, not part of what is heard.
constexpr double kRelativeGate = -10;

/// One second-order section of the weighting filter.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Next(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = std::exchange(x1, x);
        y2 = std::exchange(y1, y);
        return y;
    }
};

/// A shelf that lifts the top by 4 dB, as the head does, then a cut of what is too low to count.
std::vector<Biquad> Weighting() {
    constexpr double kShelfHz = 1681.974450955533, kShelfDb = 3.999843853973347, kShelfQ = 0.7071752369554196;
    constexpr double kCutHz = 38.13547087602444, kCutQ = 0.5003270373238773;
    const double k1 = std::tan(M_PI * kShelfHz / kSampleRate);
    const double vh = std::pow(10, kShelfDb / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double n1 = 1 + k1 / kShelfQ + k1 * k1;
    const double k2 = std::tan(M_PI * kCutHz / kSampleRate);
    const double n2 = 1 + k2 / kCutQ + k2 * k2;
    return {{.b0 = (vh + vb * k1 / kShelfQ + k1 * k1) / n1,
             .b1 = 2 * (k1 * k1 - vh) / n1,
             .b2 = (vh - vb * k1 / kShelfQ + k1 * k1) / n1,
             .a1 = 2 * (k1 * k1 - 1) / n1,
             .a2 = (1 - k1 / kShelfQ + k1 * k1) / n1},
            {.b0 = 1, .b1 = -2, .b2 = 1, .a1 = 2 * (k2 * k2 - 1) / n2, .a2 = (1 - k2 / kCutQ + k2 * k2) / n2}};
}

/// The weighted power of each hop, summed over the channels.
std::vector<double> HopPowers(std::span<const float> samples, int channels) {
    const auto hop = static_cast<std::size_t>(kHopSeconds * kSampleRate);
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    std::vector<double> powers(frames / hop);
    for (int channel = 0; channel < channels; ++channel) {
        std::vector<Biquad> filters = Weighting();
        for (std::size_t frame = 0; frame < powers.size() * hop; ++frame) {
            double value = samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
            for (Biquad& filter : filters) value = filter.Next(value);
            powers[frame / hop] += value * value / static_cast<double>(hop);
        }
    }
    return powers;
}

/// The power of every block, each four hops long.
std::vector<double> BlockPowers(std::span<const float> samples, int channels) {
    constexpr std::size_t kHopsPerBlock = 4;  // of 0.1 s: a block of 0.4 s
    const std::vector<double> hops = HopPowers(samples, channels);
    std::vector<double> blocks;
    for (std::size_t end = kHopsPerBlock; end <= hops.size(); ++end) {
        double sum = 0;
        for (std::size_t i = end - kHopsPerBlock; i < end; ++i) sum += hops[i];
        blocks.push_back(sum / kHopsPerBlock);
    }
    return blocks;
}

double ToLufs(double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : -200; }

double Mean(const std::vector<double>& blocks, double gate) {
    double sum = 0;
    int count = 0;
    for (const double block : blocks) {
        if (ToLufs(block) <= gate) continue;
        sum += block;
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

}  // namespace

float LoudnessMeter::Momentary(std::span<const float> samples, int channels) {
    std::vector<double> blocks = BlockPowers(samples, channels);
    // A sound shorter than a block counts as that block, padded with silence.
    if (blocks.empty()) {
        std::vector<float> padded(samples.begin(), samples.end());
        padded.resize(static_cast<std::size_t>(kBlockSeconds * kSampleRate) * static_cast<std::size_t>(channels));
        blocks = BlockPowers(padded, channels);
    }
    return static_cast<float>(ToLufs(std::ranges::max(blocks)));
}

float LoudnessMeter::Integrated(std::span<const float> samples, int channels) {
    const std::vector<double> blocks = BlockPowers(samples, channels);
    const double loud = ToLufs(Mean(blocks, kSilence));
    return static_cast<float>(ToLufs(Mean(blocks, loud + kRelativeGate)));
}

}  // namespace vf

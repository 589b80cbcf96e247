/*
 * Steps a 64-bit state and scrambles it in Next, from which the other draws are derived, so the
 * order of calls matters as much as the seed.
 */
#include "engine/base/random.h"

namespace vf {

uint64_t Random::Next() {
    // SplitMix64: neighbouring seeds give unrelated sequences.
    uint64_t bits = state_ += 0x9E3779B97F4A7C15ULL;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBULL;
    return bits ^ (bits >> 31);
}

// 24 bits fit a float exactly, so the largest result stays below 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

Vec2 Random::InsideCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The square root spreads points evenly; without it they would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 Random::OnSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float ring = std::sqrt(1 - z * z);
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

}  // namespace vf

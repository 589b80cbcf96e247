/*
 * Makes a lighter and a darker tone of a colour by way of hue, saturation and value: the light one
 * leans towards kYellow, the dark one towards kViolet.
 */
#include "engine/canvas/drawing/tones.h"

namespace vf {
namespace {

constexpr float kYellow = 56;
constexpr float kViolet = 248;

struct Hsv {
    float hue = 0;  ///< Degrees.
    float saturation = 0;
    float value = 0;
};

Hsv ToHsv(const Color& color) {
    const float high = std::max({color.r, color.g, color.b});
    const float range = high - std::min({color.r, color.g, color.b});
    // A grey has no hue of its own, and gets the ink's.
    if (range <= 0) return {kViolet, 0, high};
    // This can be negative: (1, 0, 0.5) gives -0.5, or -30 degrees, which DeltaAngle treats like
    // 330.
    const float sixths = high == color.r   ? (color.g - color.b) / range
                         : high == color.g ? (color.b - color.r) / range + 2
                                           : (color.r - color.g) / range + 4;
    return {sixths * 60, range / high, high};
}

Color ToColor(const Hsv& hsv, float alpha) {
    const auto channel = [&](float primary) {
        // A channel is full up to 60 degrees from its primary, and at full saturation it is gone
        // by 120.
        const float lack = Clamp01(std::abs(DeltaAngle(primary, hsv.hue)) / 60 - 1);
        return Clamp01(hsv.value) * (1 - Clamp01(hsv.saturation) * lack);
    };
    return {channel(0), channel(120), channel(240), alpha};
}

float TurnTowards(float hue, float goal, float degrees) {
    // Stops at the goal: towards kYellow by 16 degrees, 30 becomes 46 but 50 becomes 56.
    return hue + Clamp(DeltaAngle(hue, goal), -degrees, degrees);
}

}  // namespace

Color LighterTone(const Color& color) {
    const Hsv hsv = ToHsv(color);
    return ToColor({TurnTowards(hsv.hue, kYellow, 16), hsv.saturation - 0.18f, hsv.value * 1.26f}, color.a);
}

Color DarkerTone(const Color& color) {
    const Hsv hsv = ToHsv(color);
    // A grey's saturation rises from 0 to 0.16, and there the hue that ToHsv gave it begins to
    // show.
    return ToColor({TurnTowards(hsv.hue, kViolet, 11), Lerp(hsv.saturation, 1, 0.16f), hsv.value * 0.77f}, color.a);
}

}  // namespace vf

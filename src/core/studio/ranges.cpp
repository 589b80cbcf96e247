/*
 * Draws random values from ranges, and reads whole-number ranges through FloatRange.
 */
#include "core/studio/ranges.h"

#include "engine/scene/component.h"

namespace vf::Vantor {
namespace {

FloatRange AsFloats(const IntRange& range) { return {static_cast<float>(range.min), static_cast<float>(range.max)}; }

}  // namespace

float FloatRange::RandomValue() const { return Rng().Range(min, max); }

// The whole-number Range leaves out its upper bound, so one is added to let `max` come up.
int IntRange::RandomValue() const { return Rng().Range(min, max + 1); }

// Cutting favours the lower number: 1 to 4 at 0.5 gives 2.5, so 2.
int IntRange::GetValue(float fraction) const { return static_cast<int>(AsFloats(*this).GetValue(fraction)); }

int IntRange::GetInverseValue(float value) const { return static_cast<int>(AsFloats(*this).GetInverseValue(value)); }

Vec2 Vector2Range::RandomValue() const { return Lerp(min, max, Rng().Value()); }

Vec3 Vector3Range::RandomValue() const { return Lerp(min, max, Rng().Value()); }

}  // namespace vf::Vantor

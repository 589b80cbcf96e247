#pragma once

#include "engine/base/math.h"

namespace vf {

// Light turns a colour towards yellow and shade turns it away, which keeps both vivid where plain mixing with white
// or black would go grey.

Color LighterTone(const Color& color);
Color DarkerTone(const Color& color);

}  // namespace vf

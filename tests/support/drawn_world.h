#pragma once

#include "engine/render/gl/context.h"
#include "engine/render/graphics.h"
#include "support/test_world.h"

namespace vf {

/// A test world that can be drawn, on a small square screen.
class DrawnWorld : private gl::Context, public TestWorld {
public:
    static constexpr int kPixels = 100;

    DrawnWorld() : TestWorld({.screenSize = Vec2(kPixels)}) {}

    Bitmap Picture() const { return (*this)->Get<Graphics>().Capture(); }
    /// Draws a frame and reads one pixel, counted from the bottom left.
    Vec3 Pixel(int x = kPixels / 2, int y = kPixels / 2) const { return Picture().At(x, y).Rgb(); }
};

}  // namespace vf

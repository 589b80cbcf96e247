#pragma once

#include "engine/render/gl/target.h"
#include "harness/campaign.h"

namespace vf {

/// A headless game that can also draw its frames as the window would.
class DrawnGame {
    TempFolder pictures_;

public:
    explicit DrawnGame(Vec2 screenSize = {540, 960});

    /// Draws through the intro and the loading screen, which is when the game prepares what it will show.
    void Load();
    /// Milliseconds until the device has finished the frame.
    double Draw();

    HeadlessGame game;
    Campaign campaign;

private:
    gl::Target screen_;
};

}  // namespace vf

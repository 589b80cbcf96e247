#pragma once

#include <string>
#include <vector>

namespace vf {

class World;

/// Looks at the laid-out canvases as a player looks at the screen, and names what a player would stumble over: a text
/// cut by the window, by its mask or by its own box; two texts on top of each other; a button or a text off the
/// window, or under something drawn over it; a letter that the typeface cannot draw; a wallet showing a fraction.
/// A layer that covers the whole window, such as a popup's dimmer, is meant to hide what lies below it.
class ScreenReferee {
public:
    struct Finding {
        std::string element;  ///< Path of its node.
        std::string text;     ///< What it says, when it is a text.
        std::string fault;

        std::string Describe() const;
    };

    /// What is wrong with the screen as it was laid out at the end of the last frame. How the screen's own elements lie
    /// over texts in the world depends on where the camera is, and is judged only when asked for.
    static std::vector<Finding> Inspect(World& world, bool judgeWorldUnderScreen = false);
    /// Only what may go wrong while things move, for every frame: a wallet showing a fraction, and a floating text
    /// crossing another text.
    static std::vector<Finding> InspectMoving(World& world);
};

}  // namespace vf

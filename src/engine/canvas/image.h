#pragma once

#include "engine/canvas/graphic.h"

namespace vf {

class Texture;

/// The way an image grows with its fill amount. The two radial ones start at twelve o'clock.
enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise };
VF_ENUM(Fill, Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise)

/// A picture, multiplied by the colour. Without a sprite it draws nothing, but can still block touches.
class Image : public Graphic {
    VF_TYPE(Image, Graphic)
public:
    Ref<Texture> sprite;
    Fill fill = Fill::Rightward;
    float fillAmount = 1;  ///< The share that is shown; anything outside 0 to 1 counts as the nearer end.
    bool stretch = false;  ///< Covers the rectangle instead of fitting inside it with its own proportions.
    float slice = 0;       ///< Canvas units along each edge that show the sprite's outer third unstretched.

    void Draw(Painter& painter, const Area& area) override;

protected:
    /// What a straight fill leaves of a rectangle.
    Area FilledPart(const Area& area) const;
    /// What a radial fill leaves of a clockwise turn; negative for the other way round.
    float Sweep() const;

private:
    void DrawSliced(Painter& painter, const Area& area) const;
};

}  // namespace vf

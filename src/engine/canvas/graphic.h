#pragma once

#include "engine/scene/component.h"

namespace vf {

class Painter;
struct Area;

/// Something drawn in its node's rectangle on a canvas.
class Graphic : public Component {
    VF_TYPE(Graphic, Component)
public:
    Color color;
    bool blocks = false;  ///< Touches in its rectangle stop here, even where it is transparent.

    /// The colour's opacity on its own, for animations.
    float Alpha() const { return color.a; }
    void Alpha(float alpha) { color.a = alpha; }

    virtual void Draw(Painter& painter, const Area& area) = 0;
};

}  // namespace vf

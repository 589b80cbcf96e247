#pragma once

#include "engine/scene/component.h"

namespace vf {

class UiRect;

enum class CanvasSpace { Screen, World };
VF_ENUM(CanvasSpace, Screen, World)

/// The root of a tree of interface elements, which are drawn in tree order, later ones on top.
///
/// A screen canvas covers the screen and is scaled so that 1080 x 1920 units fit, gaining width or height on a screen
/// of another shape; the world positions of its nodes are pixels. A world canvas stands wherever its node does, is
/// seen through the main camera over the scenery, and takes no touches.
class Canvas : public Component {
    VF_TYPE(Canvas, Component)
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    CanvasSpace space = CanvasSpace::Screen;
    int order = 0;            ///< A higher one lies above, for the eye and for the finger.
    bool faceCamera = false;  ///< A world canvas is drawn square to the view, however its node is turned.

    /// Pixels per unit of a screen canvas.
    float ScaleFactor() const;
    /// Runs the layouts and places every active rectangle now, rather than at the end of the frame.
    void LayOut();

private:
    void Validate(const Value& source) const override;
    void Created() override { FitScreen(); }
    void SwitchedOn() override;
    void SwitchedOff() override;
    void FitScreen();
};

/// Whether a child is an active element of its parent's canvas, rather than the root of another.
bool IsShownWithParent(const Node& child);

}  // namespace vf

#include "core/wallet/transform_animation.h"

#include "engine/canvas/ui_rect.h"

namespace vf {

// Sets the switched-on properties to the curves' values at `time`, not to offsets from where the
// piece stood, so the curves must hold final positions, angles and scales.
void TransformAnimation::Apply(UiRect& rect, float time) const {
    if (isPosition) rect.AnchoredPosition({positionX.Evaluate(time), positionY.Evaluate(time)});
    if (isRotation)
        rect.node().Rotation(Euler(rotationX.Evaluate(time), rotationY.Evaluate(time), rotationZ.Evaluate(time)));
    if (isScale) rect.node().LocalScale({scaleX.Evaluate(time), scaleY.Evaluate(time), scaleZ.Evaluate(time)});
}

}  // namespace vf

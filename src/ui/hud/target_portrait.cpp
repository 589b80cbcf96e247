/*
 * Shows a target's picture, or the fallback without one, and turns the node upright.
 */
#include "ui/hud/target_portrait.h"

#include "engine/canvas/image.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf {

VF_DESCRIBE(TargetPortrait) { VF_FIELDS(iconIm, fallback); }

void TargetPortrait::Show(Texture* icon) {
    iconIm->sprite = icon ? icon : fallback.get();
    // Done once per call, not every frame, so the rotation is restored whenever Show is called.
    node().Rotation(kNoRotation);
}

}  // namespace vf

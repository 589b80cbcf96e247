/*
 * Draws the shaft as a line of two points and sets the tiling of its textures anew at each
 * placement, so that the patterns keep their size as the beam grows. Size and PlaceShaft both use
 * `laser_`, so FindShaft has to run before them.
 */
#include "combat/beams/beam_lr.h"

#include "engine/data/describe.h"
#include "engine/effects/line_renderer.h"
#include "engine/render/material.h"

namespace vf {

VF_DESCRIBE(BeamLr) { VF_FIELDS(MainTextureLength, NoiseTextureLength, Length, flashSizeKof, hitSizeKof); }

void BeamLr::Size(float size) {
    ScaleEnds(size * flashSizeKof, size * hitSizeKof);
    laser_->startWidth = laser_->endWidth = size;
}

void BeamLr::FindShaft() { laser_ = BeamGo->Get<LineRenderer>(); }

void BeamLr::PlaceShaft(Vec3 start, Vec3 end) {
    const float distance = Distance(start, end);
    // At 2 repeats a metre, a beam of 5 metres gets 10. Only x and z follow the distance; y and w
    // stay as they were set.
    Length.x = distance * MainTextureLength;
    Length.z = distance * NoiseTextureLength;
    Material& material = laser_->OwnMaterial();
    material.SetTextureScale("_MainTex", {Length.x, Length.y});
    material.SetTextureScale("_Noise", {Length.z, Length.w});
    laser_->points = {start, end};
}

}  // namespace vf

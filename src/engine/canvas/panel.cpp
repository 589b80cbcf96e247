/*
 * Draws the plate first and then the sprite, if there is one, over it, under the same fill.
 */
#include "engine/canvas/panel.h"

#include "engine/canvas/drawing/painter.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(Panel) { VF_FIELDS(radius, border, borderColor, shade, lip, gloss, shadow, hollow); }

void Panel::Draw(Painter& painter, const Area& area) {
    painter.DrawPlate(*this, FilledPart(area), Sweep());
    Image::Draw(painter, area);
}

}  // namespace vf

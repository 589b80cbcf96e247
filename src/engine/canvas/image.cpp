/*
 * Draws a sprite into a rectangle, either whole or as nine slices. A straight fill crops the
 * target rectangle, while a radial fill leaves it whole and goes to the painter as a signed sweep.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/drawing/painter.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf {
namespace {

// The smaller ratio wins, so nothing spills over: 50 by 50 in an area of 200 by 100 gives ratios 4
// and 2, hence a centred 100 by 100.
Area FittedInto(const Area& area, Vec2 proportions) {
    const Vec2 fits = area.Size() / proportions;
    return Area::Around(area.Center(), proportions * std::min(fits.x, fits.y));
}

}  // namespace

VF_DESCRIBE(Image) { VF_FIELDS(sprite, fill, fillAmount, stretch, slice); }

void Image::Draw(Painter& painter, const Area& area) {
    if (!sprite) return;
    if (slice > 0) return DrawSliced(painter, FilledPart(area));
    const Area whole = stretch ? area : FittedInto(area, sprite->Size());
    // The same crop applies to the target and to the texture square, so a partial fill cuts the
    // sprite off instead of squeezing it.
    painter.DrawPicture(*sprite, FilledPart(whole), FilledPart({{0, 0}, {1, 1}}), color, Sweep());
}

Area Image::FilledPart(const Area& area) const {
    const float amount = Clamp01(fillAmount);
    switch (fill) {
        case Fill::Rightward:
            return {area.min, area.At({amount, 1})};
        case Fill::Leftward:
            return {area.At({1 - amount, 0}), area.max};
        case Fill::Upward:
            return {area.min, area.At({1, amount})};
        case Fill::Downward:
            return {area.At({0, 1 - amount}), area.max};
        default:
            return area;
    }
}

float Image::Sweep() const {
    if (fill == Fill::Clockwise) return Clamp01(fillAmount);
    return fill == Fill::Anticlockwise ? -Clamp01(fillAmount) : 1;
}

void Image::DrawSliced(Painter& painter, const Area& area) const {
    // Capped at half the area so that opposite edges never cross: a slice of 20 in a width of 30
    // becomes 15 and leaves the middle column empty.
    const Vec2 edge = glm::min(area.Size() * 0.5f, slice);
    const Vec2 cuts[] = {area.min, area.min + edge, area.max - edge, area.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Area part{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            painter.DrawPicture(*sprite, part, {Vec2(column, row) / 3.0f, Vec2(column + 1, row + 1) / 3.0f}, color);
        }
    }
}

}  // namespace vf

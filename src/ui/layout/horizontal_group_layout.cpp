/*
 * Collects the children's rectangles once at the start, then lays them out from left to right each
 * late step. Listeners of onUpdate run first, so widths they change count in the same frame.
 */
#include "ui/layout/horizontal_group_layout.h"

#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(HorizontalGroupLayout) { VF_FIELDS(mainRt, spacing, typeAlignment, onUpdate); }

float HorizontalGroupLayout::AllPanelsWidth() const {
    float total = 0;
    for (const Ref<UiRect>& child : childRt) total += child ? child->Width() : 0;
    return total;
}

void HorizontalGroupLayout::Started() {
    for (const auto& child : node().Children()) childRt.emplace_back(child->Get<UiRect>());
}

void HorizontalGroupLayout::LateStep() {
    onUpdate.Invoke();
    float x = RowStart();
    for (const Ref<UiRect>& child : childRt) {
        if (!child) continue;
        child->AnchoredPosition({x, child->AnchoredPosition().y});
        // Widths of 100 and 50 with a spacing of 10 start at 0 and 110 when aligned left.
        x += child->Width() + spacing;
    }
}

float HorizontalGroupLayout::RowStart() const {
    if (typeAlignment == TypeAlignment::Left) return 0;
    const float spare = mainRt->Width() - AllPanelsWidth();
    return typeAlignment == TypeAlignment::Center ? spare / 2 : spare;
}

}  // namespace vf

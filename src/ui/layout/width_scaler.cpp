/*
 * Sets the element's width from the canvas, the offsets and a cap.
 */
#include "ui/layout/width_scaler.h"

#include "core/context/core_ui_manager.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(WidthScaler) {
    VF_FIELDS(offsetL, offsetR, maxWidth);
    type.Operation<float>("Width", [](Self& self, float width) { self.Width(width); });
}

float WidthScaler::Width() const { return UiRect::AreaOf(node()).Size().x; }

void WidthScaler::Width(float width) { Ref<UiRect>(node().Get<UiRect>())->Width(width); }

float WidthScaler::CanvasWidth() const { return CoreUIManager::coreIns->canvasRt->Width(); }

// With offsets of 20 each, a canvas 1000 wide gives 460, and one 1200 wide gives 560, cut to the
// default 540.
void WidthScaler::SwitchedOn() { Width(std::min(CanvasWidth() / 2 - offsetL - offsetR, maxWidth)); }

}  // namespace vf

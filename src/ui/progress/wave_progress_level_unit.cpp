/*
 * Shows a circle's number or boss icon, its done colour and its place. The place is kept only in
 * the node's UiRect, which WaveProgress reads back for each scroll step.
 */
#include "ui/progress/wave_progress_level_unit.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(WaveProgressLevelUnit) {
    VF_FIELDS(bgIm, onCol, offCol, nameTextUI, nameTextGo, bossIconGo, minScale, maxScale);
    VF_OPERATIONS(isBoss, isDone, scale, isActive);
    type.Operation<int>("id", [](Self& self, int level) { self.id(level); });
}

void WaveProgressLevelUnit::id(int level) {
    id_ = level;
    nameTextUI->text = ToText(level);
}

void WaveProgressLevelUnit::isBoss(bool hasBoss) {
    bossIconGo->SetActive(hasBoss);
    // The icon replaces the number, but id still updates the hidden text.
    nameTextGo->SetActive(!hasBoss);
}

void WaveProgressLevelUnit::isDone(bool done) { bgIm->color = done ? onCol : offCol; }

float WaveProgressLevelUnit::X() const { return Ref<UiRect>(node().Get<UiRect>())->AnchoredPosition().x; }

void WaveProgressLevelUnit::X(float x) {
    const Ref<UiRect> rect = node().Get<UiRect>();
    // Only x scrolls; y is written back unchanged.
    rect->AnchoredPosition({x, rect->AnchoredPosition().y});
}

}  // namespace vf

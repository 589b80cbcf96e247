/*
 * Passes a segment's look on to its canvas objects and reads the icon and its position back from
 * them, so there is no second copy to keep in step. ProgressBar relies on that when it places the
 * next icon.
 */
#include "ui/progress/progress_bar_unit.h"

#include "engine/canvas/image.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf {

VF_DESCRIBE(ProgressBarUnit) {
    VF_FIELDS(im, iconGo, iconRt, iconIm);
    VF_OPERATIONS(SetScale, SetSize, SetColor, SetActiveIcon, Destroy);
    type.Operation<Ref<Texture>>("Icon", [](Self& self, Texture* icon) { self.Icon(icon); });
    type.Operation<Vec2>("IconPosition", [](Self& self, Vec2 position) { self.IconPosition(position); });
}

Texture* ProgressBarUnit::Icon() const { return iconIm->sprite; }

void ProgressBarUnit::Icon(Texture* icon) {
    iconIm->sprite = icon;
    // Null switches the node off, so a reused segment shows no icon.
    SetActiveIcon(icon != nullptr);
}

Vec2 ProgressBarUnit::IconPosition() const { return iconRt->AnchoredPosition(); }

void ProgressBarUnit::IconPosition(Vec2 position) { iconRt->AnchoredPosition(position); }

void ProgressBarUnit::SetSize(Vec2 size) { Ref<UiRect>(node().Get<UiRect>())->SizeDelta(size); }

void ProgressBarUnit::SetColor(Color color) { im->color = color; }

}  // namespace vf

/*
 * Writes a booster's icon, remaining time and text to whichever widgets the template has. A setter
 * whose widget is not set does nothing, so a template may leave parts out.
 */
#include "game/training/boosters/booster_unit_ui.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf {

VF_DESCRIBE(BoosterUnitUI) {
    VF_FIELDS(iconIm, progressIm, textTextUI);
    VF_OPERATIONS(SetIcon, SetProgress, SetText, Destroy);
}

void BoosterUnitUI::SetIcon(Texture* icon) {
    if (iconIm) iconIm->sprite = icon;
}

void BoosterUnitUI::SetProgress(float fill) {
    if (progressIm) progressIm->fillAmount = fill;
}

void BoosterUnitUI::SetText(const std::string& text) {
    if (textTextUI) textTextUI->text = text;
}

}  // namespace vf

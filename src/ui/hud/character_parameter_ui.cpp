/*
 * Drives the health and energy bars, either from plain fractions or from amounts. SetHealthInfo
 * and SetEnergyInfo bundle one bar's members into a Gauge and pass it to the shared Show, which
 * fills the bar, writes the label and may float the change. The last amount of each bar is kept
 * between calls to measure that change.
 */
#include "ui/hud/character_parameter_ui.h"

#include "core/context/core_game_logic.h"
#include "engine/base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "ui/floating/float_text.h"

namespace vf {

/// The elements and settings of one of the two bars.
struct CharacterParameterUI::Gauge {
    // The references bind to members of the component, so a Gauge is meant to live for one call of
    // Show and not to be stored.
    const Ref<Image>& bar;
    const Ref<Label>& label;
    const std::string& pattern;
    const Ref<UiRect>& changePlace;
    Texture* icon;
    Color color;
    // Refers to prevHealth_ or prevEnergy_, which lets the const Show update it.
    float& previous;
};

VF_DESCRIBE(CharacterParameterUI) {
    VF_FIELDS(canvasRt, iconIm, iconBgIm, healthIm, energyIm, healthTextUI, energyTextUI, healthText, energyText,
              isChangeTextInfo, sizeChangeTextInfo, changeInfoFT, healthIcon, energyIcon, healthColor, energyColor,
              healthChangeInfoRt, energyChangeInfoRt);
    VF_OPERATIONS(SetIcon, SetColorIconBg, SetHealt, SetEnergy);
}

void CharacterParameterUI::SetIcon(Texture* icon) { iconIm->sprite = icon; }

void CharacterParameterUI::SetColorIconBg(Color color) { iconBgIm->color = color; }

// Moves the bar alone: the label and the remembered amount stay as they are, and no text floats.
void CharacterParameterUI::SetHealt(float fraction) { healthIm->fillAmount = fraction; }

void CharacterParameterUI::SetEnergy(float fraction) { energyIm->fillAmount = fraction; }

void CharacterParameterUI::SetHealthInfo(float current, float max) {
    Show({healthIm, healthTextUI, healthText, healthChangeInfoRt, healthIcon, healthColor, prevHealth_}, current, max);
}

void CharacterParameterUI::SetEnergyInfo(float current, float max) {
    Show({energyIm, energyTextUI, energyText, energyChangeInfoRt, energyIcon, energyColor, prevEnergy_}, current, max);
}

float CharacterParameterUI::CanvasWidth() const { return canvasRt ? canvasRt->Width() : WidthScaler::CanvasWidth(); }

void CharacterParameterUI::Show(const Gauge& gauge, float current, float max) const {
    // Recorded before the early return below, so that the next change is measured from this amount
    // even if this one was shown as infinite.
    const float previous = std::exchange(gauge.previous, current);
    const CoreGameLogic& scene = *CoreGameLogic::coreIns;
    // A maximum at or above the scene's infinityValue stands for no limit: full bar, fixed text
    // and no floating change.
    if (max >= static_cast<float>(scene.infinityValue)) {
        gauge.bar->fillAmount = 1;
        gauge.label->text = scene.infinityText;
        return;
    }
    // 30 of 120 fills a quarter; a maximum of zero or less empties the bar instead of dividing by
    // it.
    gauge.bar->fillAmount = max > 0 ? current / max : 0;
    gauge.label->text = Format(gauge.pattern, current, max);
    // changeInfoFT and the gauge's changePlace are needed only past this point, so they matter
    // only with isChangeTextInfo on.
    if (!isChangeTextInfo || current == previous) return;

    // A drop from 50 to 30 floats "-" with 20. Without a positive previous amount, as on the first
    // call, the maximum is the yardstick: 100 of 100 floats "+" with 100.
    const char* sign = current >= (previous > 0 ? previous : max) ? "+" : "-";
    FloatText::Show(changeInfoFT, gauge.changePlace->Position(), Concat(sign, std::abs(current - previous)),
                    gauge.color, gauge.icon, sizeChangeTextInfo);
}

}  // namespace vf

/*
 * Writes a stat's icon, name, level and value into the labels of a row, and floats short notices
 * from the name label. The stat is read at the moment of the call, so a row has to call again
 * after a change.
 */
#include "ui/upgrades/stat_display.h"

#include "core/stats/idle_parameter_data.h"
#include "core/text/letter_case.h"
#include "engine/base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "ui/floating/float_text.h"

namespace vf {

VF_DESCRIBE(StatDisplay) {
    VF_FIELDS(upgradeParameter, iconIm, nameTextUI, isNmaeUppercase, levelTextUI, levelText, valueTextUI);
    VF_FIELDS(valueDefaultCol, valueBoosterCol, floatTextOrigin, levelUpText);
}

void StatDisplay::ShowStat() const {
    const IdleParameterData& stat = *upgradeParameter;
    iconIm->sprite = stat.Icon();
    nameTextUI->text = isNmaeUppercase ? UpperCase(stat.Name()) : stat.Name();
    levelTextUI->text = Format(levelText, stat.Level());
    valueTextUI->text = Concat(stat.Value(), stat.UnitMetric());
    valueTextUI->color = stat.isBooster() ? valueBoosterCol : valueDefaultCol;
}

void StatDisplay::Float(const std::string& text, Texture* icon, float animSpeed) const {
    FloatText::Show(floatTextOrigin, nameTextUI->node().Position(), text, Color{}, icon, 1, animSpeed);
}

void StatDisplay::FloatGainSince(double valueBefore, float animSpeed) const {
    // Expects the old value from before the change and runs after it. The absolute difference lets
    // a stat that falls show a positive number too: 2 to 1.5 gives 0.5.
    const auto gain = static_cast<float>(std::abs(upgradeParameter->Value() - valueBefore));
    Float(Format(levelUpText, gain), nullptr, animSpeed);
}

}  // namespace vf

#include "ui/hud/update_parameter_ipd.h"

#include "core/stats/idle_parameter_data.h"
#include "core/text/letter_case.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "ui/floating/float_text.h"

namespace vf {
namespace {

constexpr float kGainTextSpeed = 0.5f;

}  // namespace

VF_DESCRIBE(UpdateParameterIPD) {
    VF_FIELDS(anim, upgradeParameter, nameTextUI, isNmaeUppercase, levelTextUI, levelText, valueTextUI, iconIm,
              valueDefaultCol, valueBoosterCol, floatTextOrigin, levelUpText);
    VF_OPERATIONS(Deactive, DeactiveAction, LevelUp, Destroy, RefreshInfoUI);
}

void UpdateParameterIPD::Active(IdleParameterData* parameter, const std::string& gainText,
                                std::function<void()> onDeactive) {
    upgradeParameter = parameter;
    upgradeParameter->GetSave();
    if (onDeactive) onDeactive_ = std::move(onDeactive);
    levelUpText = gainText;
    RefreshInfoUI();
    IsActivePanel(true);
}

void UpdateParameterIPD::DeactiveAction() {
    node().SetActive(false);
    if (const auto onDeactive = std::exchange(onDeactive_, {})) onDeactive();
}

void UpdateParameterIPD::LevelUp(int addLevel) {
    IdleParameterData& stat = *upgradeParameter;
    const double before = stat.Value();
    stat.Level(stat.Level() + addLevel);
    stat.SetSave();
    RefreshInfoUI();
    const auto gain = static_cast<float>(std::abs(stat.Value() - before));
    FloatText::Show(floatTextOrigin, nameTextUI->node().Position(), Format(levelUpText, gain), {}, nullptr, 1,
                    kGainTextSpeed);
}

void UpdateParameterIPD::RefreshInfoUI() {
    const IdleParameterData& stat = *upgradeParameter;
    iconIm->sprite = stat.Icon();
    nameTextUI->text = isNmaeUppercase ? UpperCase(stat.Name()) : stat.Name();
    levelTextUI->text = Format(levelText, stat.Level());
    valueTextUI->text = Concat(stat.Value(), stat.UnitMetric());
    valueTextUI->color = stat.isBooster() ? valueBoosterCol : valueDefaultCol;
}

bool UpdateParameterIPD::IsActivePanel() const { return node().IsActiveSelf() && anim->GetBool("IsActive"); }

void UpdateParameterIPD::IsActivePanel(bool isActive) {
    if (isActive) node().SetActive(true);
    anim->SetBool("IsActive", isActive);
}

}  // namespace vf

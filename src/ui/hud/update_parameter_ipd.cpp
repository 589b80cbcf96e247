/*
 * Opens a card for one stat, raises its level on request and closes through the animator. Active
 * must come before LevelUp, which works on the stat stored there.
 */
#include "ui/hud/update_parameter_ipd.h"

#include "core/stats/idle_parameter_data.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"

namespace vf {
namespace {

constexpr float kGainTextSpeed = 0.5f;

}  // namespace

VF_DESCRIBE(UpdateParameterIPD) {
    VF_FIELDS(anim);
    VF_OPERATIONS(Deactive, DeactiveAction, LevelUp, Destroy, RefreshInfoUI);
    type.Operation<bool>("IsActivePanel", [](Self& self, bool isActive) { self.IsActivePanel(isActive); });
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
    // The callback is taken out after hiding and before the call, so it runs once and may itself
    // open the card again.
    if (const auto onDeactive = std::exchange(onDeactive_, {})) onDeactive();
}

void UpdateParameterIPD::LevelUp(int addLevel) {
    IdleParameterData& stat = *upgradeParameter;
    // Read before the level changes, as the floating text shows the difference.
    const double before = stat.Value();
    stat.Level(stat.Level() + addLevel);
    stat.SetSave();
    RefreshInfoUI();
    FloatGainSince(before, kGainTextSpeed);
}

bool UpdateParameterIPD::IsActivePanel() const { return node().IsActiveSelf() && anim->GetBool("IsActive"); }

void UpdateParameterIPD::IsActivePanel(bool isActive) {
    // Closing leaves the node active so that the animation can play; DeactiveAction hides it.
    if (isActive) node().SetActive(true);
    anim->SetBool("IsActive", isActive);
}

}  // namespace vf

/*
 * Flips the sound and haptics settings and controls the button and panel that lead to them. A
 * setter changes the save, writes it out, passes the value to the running system and then redraws
 * the mark. The getters read the save itself, so no second copy is kept here.
 */
#include "ui/settings/setting.h"

#include "core/save/save_system.h"
#include "core/sound/button_feedback.h"
#include "core/sound/sound.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(Setting) {
    VF_FIELDS(settingAnim, settingPanelGo, hapticGo, noHapticGo, soundGo, noSoundGo);
    VF_OPERATIONS(ClickSecttingButton, ClickSoundButton, ClickHapticButton, SounUpdate, HapticUpdate);
    type.Operation<bool>("IsActiveButton", [](Self& setting, bool isActive) { setting.IsActiveButton(isActive); });
    type.Operation<bool>("IsSound", [](Self& setting, bool isOn) { setting.IsSound(isOn); });
    type.Operation<bool>("IsHaptic", [](Self& setting, bool isOn) { setting.IsHaptic(isOn); });
}

bool Setting::IsActiveButton() const { return settingAnim->GetBool("isActive"); }

void Setting::IsActiveButton(bool isActive) {
    settingAnim->SetBool("isActive", isActive);
    // Showing the button leaves the panel as it was; only hiding it touches the panel.
    if (!isActive) settingPanelGo->SetActive(false);
}

bool Setting::IsSound() const { return SaveSystem::ins->save.isSound; }

void Setting::IsSound(bool isOn) {
    SaveSystem::ins->save.isSound = isOn;
    SaveSystem::ins->SaveJson();
    Sound::isSound(isOn);
    // Comes after the save has changed, because the mark is drawn from what IsSound reads there.
    SounUpdate();
}

bool Setting::IsHaptic() const { return SaveSystem::ins->save.isHaptic; }

void Setting::IsHaptic(bool isOn) {
    SaveSystem::ins->save.isHaptic = isOn;
    SaveSystem::ins->SaveJson();
    world().Get<Haptics>().enabled = isOn;
    HapticUpdate();
}

void Setting::ClickSecttingButton() {
    ClickFeedback();
    settingPanelGo->SetActive(!settingPanelGo->IsActiveSelf());
}

void Setting::ClickSoundButton() {
    // Given before the flip, so this feedback still follows the old sound setting.
    ClickFeedback();
    IsSound(!IsSound());
}

void Setting::ClickHapticButton() {
    // First, so that switching haptics on can be felt.
    IsHaptic(!IsHaptic());
    ClickFeedback();
}

}  // namespace vf

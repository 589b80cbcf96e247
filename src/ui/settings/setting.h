#pragma once

#include "engine/scene/component.h"

namespace vf {

class Animator;

/// The menu's settings button and its panel of two switches, sound and haptics. Each change is saved at once.
class Setting : public Component {
    VF_TYPE(Setting, Component)
public:
    Ref<Animator> settingAnim;  ///< Brings the button in and out by its flag "isActive".
    Ref<Node> settingPanelGo;
    // The switches' pictures, and the marks that cross them out.
    Ref<Node> hapticGo, noHapticGo;
    Ref<Node> soundGo, noSoundGo;

    bool IsActiveButton() const;
    /// Hiding the button closes the panel too.
    void IsActiveButton(bool isActive);
    bool IsSound() const;
    void IsSound(bool isOn);
    bool IsHaptic() const;
    void IsHaptic(bool isOn);

    void ClickSecttingButton();
    void ClickSoundButton();
    void ClickHapticButton();
    void SounUpdate() const { noSoundGo->SetActive(!IsSound()); }
    void HapticUpdate() const { noHapticGo->SetActive(!IsHaptic()); }
};

}  // namespace vf

#pragma once

#include "engine/scene/component.h"

namespace vf {
class Button;
}

namespace vf::Quillo {

/// The buttons through which a player would ask for, or delete, the data held about them. No service holds any,
/// so the view itself does nothing with a press.
class PrivacySettingsView : public Component {
    VF_TYPE(PrivacySettingsView, Component)
public:
    Ref<Button> accessToDataButton, deleteMyDataButton, closeButton;
};

}  // namespace vf::Quillo

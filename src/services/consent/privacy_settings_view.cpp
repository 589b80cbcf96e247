/*
 * Registers the view's three buttons as data fields and adds no behaviour.
 */
#include "services/consent/privacy_settings_view.h"

#include "engine/canvas/controls/button.h"
#include "engine/data/describe.h"

namespace vf::Quillo {

VF_DESCRIBE(PrivacySettingsView) { VF_FIELDS(accessToDataButton, deleteMyDataButton, closeButton); }

}  // namespace vf::Quillo

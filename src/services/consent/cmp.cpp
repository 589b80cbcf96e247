/*
 * Destroys the previous screen before instantiating the next, and keeps the new instance in
 * `shown_` for `Close`.
 */
#include "services/consent/cmp.h"

#include "engine/data/describe.h"

namespace vf::Quillo {

VF_DESCRIBE(CMP) {
    VF_FIELDS(consentTemplate, privacySettingsTemplate);
    VF_OPERATIONS(OpenConsent, OpenPrivacySettings, Close);
}

void CMP::Close() {
    if (shown_) shown_->Destroy();
}

void CMP::Open(const Node* screen) {
    Close();
    shown_ = Instantiate(screen);
}

}  // namespace vf::Quillo

#pragma once

#include "engine/scene/component.h"

namespace vf::Quillo {

/// Opens the consent screens for the debug panel, one at a time and always afresh.
class CMP : public Component {
    VF_TYPE(CMP, Component)
public:
    Ref<Node> consentTemplate;
    Ref<Node> privacySettingsTemplate;

    void OpenConsent() { Open(consentTemplate); }
    void OpenPrivacySettings() { Open(privacySettingsTemplate); }
    void Close();

private:
    void Open(const Node* screen);

    Ref<Node> shown_;
};

}  // namespace vf::Quillo

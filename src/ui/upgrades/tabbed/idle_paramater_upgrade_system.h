#pragma once

#include "ui/menu/ui_menu_panel.h"

namespace vf {

class Currency;
class IdleParameterUpgradeGroup;

/// An upgrade panel whose rows are placed by hand under tabs. Only the developer tools open it.
class IdleParamaterUpgradeSystem : public UIMenuPanel {
    VF_TYPE(IdleParamaterUpgradeSystem, UIMenuPanel)
public:
    bool isActiveStartGroupButton = true;  ///< Whether the first tab is highlighted as the panel opens.
    std::vector<Ref<IdleParameterUpgradeGroup>> idleParameterUpgradeGroups;
    Ref<Currency> currency;

    void Initialize();
    /// Always opens on the first tab.
    void Active(bool isActive) override;
    virtual void ActiveGroup(IdleParameterUpgradeGroup& group);
    void RefreshInfo();
    void RefreshGroupItemPanelInfo();

private:
    void ShowOnly(IdleParameterUpgradeGroup& open) const;
};

}  // namespace vf

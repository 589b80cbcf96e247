#pragma once

#include "engine/scene/component.h"

namespace vf {

class Currency;
class IdleParameterDataUpgradeItem;
class IdleParameterUpgradeItemPanel;

/// One tab of the tabbed upgrade panel, and the rows and one-off items on its page.
class IdleParameterUpgradeGroup : public Component {
    VF_TYPE(IdleParameterUpgradeGroup, Component)
public:
    std::vector<Ref<IdleParameterDataUpgradeItem>> idleParameterUpgrades;
    std::vector<Ref<IdleParameterUpgradeItemPanel>> idleParameterUpgradeItemPanels;
    Ref<Node> panelItemGo;  ///< The page.
    Ref<Node> panelRt;      ///< The tab's button.
    float scaleOn = 1;
    float scaleOff = 1;
    Ref<Node> buttonBgGo;  ///< Highlights the open tab. Optional.
    Ref<Currency> currency;

    bool isActive() const { return panelItemGo->IsActiveSelf(); }
    void isActive(bool isOpen);
    void isActiveButton(bool isHighlighted);

    void InitializeItemPanel(Currency* wallet);
    void InitializeItem();
    void RefreshRows();
};

}  // namespace vf

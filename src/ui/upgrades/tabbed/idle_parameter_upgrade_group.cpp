/*
 * Opens and closes one tab's page, and forwards set-up and redraw calls to the upgrade rows and
 * one-off items listed on it. The page's own active flag is the record of whether the tab is open.
 */
#include "ui/upgrades/tabbed/idle_parameter_upgrade_group.h"

#include "core/wallet/currency.h"
#include "engine/data/describe.h"
#include "ui/upgrades/idle_parameter_data_upgrade_item.h"
#include "ui/upgrades/tabbed/idle_parameter_upgrade_item_panel.h"

namespace vf {

VF_DESCRIBE(IdleParameterUpgradeGroup) {
    VF_FIELDS(idleParameterUpgrades, idleParameterUpgradeItemPanels, panelItemGo, panelRt, scaleOn, scaleOff);
    VF_FIELDS(buttonBgGo, currency);
    VF_OPERATIONS(isActiveButton, InitializeItemPanel, InitializeItem);
    // Registered through a lambda because isActive is also the name of the getter, so the bare
    // name would be ambiguous.
    type.Operation<bool>("isActive", [](Self& group, bool isOpen) { group.isActive(isOpen); });
}

void IdleParameterUpgradeGroup::isActive(bool isOpen) {
    panelItemGo->SetActive(isOpen);
    isActiveButton(isOpen);
    // Runs on closing as well as opening, and hands the items this group's own wallet.
    InitializeItemPanel(currency);
}

void IdleParameterUpgradeGroup::isActiveButton(bool isHighlighted) {
    panelRt->LocalScale(Vec3(isHighlighted ? scaleOn : scaleOff));
    if (buttonBgGo) buttonBgGo->SetActive(isHighlighted);
}

void IdleParameterUpgradeGroup::InitializeItemPanel(Currency* wallet) {
    for (const Ref<IdleParameterUpgradeItemPanel>& panel : idleParameterUpgradeItemPanels) panel->Initialize(wallet);
}

void IdleParameterUpgradeGroup::InitializeItem() {
    for (const Ref<IdleParameterDataUpgradeItem>& row : idleParameterUpgrades) row->Initialize();
}

void IdleParameterUpgradeGroup::RefreshRows() {
    for (const Ref<IdleParameterDataUpgradeItem>& row : idleParameterUpgrades) row->RefreshInfoUI();
}

}  // namespace vf

/*
 * Switches between the tabs of an upgrade panel and passes refreshes down to their rows and
 * one-off items. Initialize prepares both kinds of content; after that, opening the panel or
 * choosing a tab closes all the groups, opens one and redraws.
 */
#include "ui/upgrades/tabbed/idle_paramater_upgrade_system.h"

#include "core/wallet/currency.h"
#include "engine/data/describe.h"
#include "engine/system/haptics.h"
#include "ui/upgrades/tabbed/idle_parameter_upgrade_group.h"

namespace vf {

VF_DESCRIBE(IdleParamaterUpgradeSystem) {
    VF_FIELDS(isActiveStartGroupButton, idleParameterUpgradeGroups, currency);
    VF_OPERATIONS(Initialize, ActiveGroup, RefreshInfo, RefreshGroupItemPanelInfo);
}

void IdleParamaterUpgradeSystem::Initialize() {
    RefreshGroupItemPanelInfo();
    for (const Ref<IdleParameterUpgradeGroup>& group : idleParameterUpgradeGroups) group->InitializeItem();
}

void IdleParamaterUpgradeSystem::Active(bool isActive) {
    if (isActive && !idleParameterUpgradeGroups.empty()) {
        IdleParameterUpgradeGroup& first = *idleParameterUpgradeGroups.front();
        ShowOnly(first);
        // Opening the group has just highlighted its tab; this overrides the highlight alone, so
        // the page stays open even when the flag is false.
        first.isActiveButton(isActiveStartGroupButton);
        RefreshInfo();
    }
    isActivePanel(isActive);
}

void IdleParamaterUpgradeSystem::ActiveGroup(IdleParameterUpgradeGroup& group) {
    Haptics::Play(HapticPreset::Light);
    ShowOnly(group);
    group.RefreshRows();
}

void IdleParamaterUpgradeSystem::ShowOnly(IdleParameterUpgradeGroup& open) const {
    // Closing all of them first means the caller needn't know which tab was open.
    for (const Ref<IdleParameterUpgradeGroup>& group : idleParameterUpgradeGroups) group->isActive(false);
    open.isActive(true);
}

void IdleParamaterUpgradeSystem::RefreshInfo() {
    RefreshGroupItemPanelInfo();
    for (const Ref<IdleParameterUpgradeGroup>& group : idleParameterUpgradeGroups) group->RefreshRows();
}

void IdleParamaterUpgradeSystem::RefreshGroupItemPanelInfo() {
    // Replaces the wallet that a group gave its item panels when it was opened or closed.
    for (const Ref<IdleParameterUpgradeGroup>& group : idleParameterUpgradeGroups) group->InitializeItemPanel(currency);
}

}  // namespace vf

/*
 * Builds the upgrade page: a row is cloned from a template for each configured stat whose level
 * requirement the game level meets. Initialize strips the stats of boosters, remakes the rows and
 * only then tells its listeners, so they can already look rows up by stat id. createdItems ties
 * the methods together: creation fills it, refresh and lookup walk it, and clearing empties it.
 */
#include "ui/upgrades/idle_parameter_data_upgrade_manager.h"

#include "core/context/core_game_logic.h"
#include "core/stats/idle_parameter_data.h"
#include "core/wallet/currency.h"
#include "engine/data/describe.h"
#include "services/remote/remote_config_values.h"
#include "ui/upgrades/idle_parameter_data_upgrade_item.h"

namespace vf {

VF_DESCRIBE(IdleParameterDataUpgradeManager) {
    VF_FIELDS(upgradeParameterGroups, OnInitializedHandler, itemParent, itemOrigin);
    VF_OPERATIONS(Initialize, CreateItemData, ClearItemData, RefreshCreatedData);
}

void IdleParameterDataUpgradeManager::Initialize() {
    Log("IdleParameterDataUpgradeManager Initialize ",
        Quillo::RemoteConfigValues::Get().RV_upgrades_show_after_level_x);
    for (const UpgradeParameterDataGroup& group : upgradeParameterGroups) {
        // Covers the stats whose level gate leaves them without a row too.
        for (const UpgradeParameterDataItem& item : group.upgradeParameterItems) item.parameterP->RemoveAlBoosters();
    }
    CreateItemData();
    OnInitializedHandler.Invoke();
}

void IdleParameterDataUpgradeManager::CreateItemData() {
    // Makes the call repeatable; without it a second call would add a second set of rows.
    ClearItemData();
    for (const UpgradeParameterDataGroup& group : upgradeParameterGroups) {
        for (const UpgradeParameterDataItem& item : group.upgradeParameterItems) {
            // The gate includes its own level: with levelToActive 3, level 2 gives no row and
            // level 3 does.
            if (CoreGameLogic::coreIns->GetLevel() >= item.levelToActive) CreateRow(item);
        }
    }
}

void IdleParameterDataUpgradeManager::CreateRow(const UpgradeParameterDataItem& item) {
    IdleParameterDataUpgradeItem* row = Instantiate(itemOrigin, itemParent);
    row->node().Name(item.parameterP->name);
    row->Initialize(item.parameterP, item.priceP, item.currency, item.progressCount, item.levelUpText);
    createdItems.emplace_back(row);
    item.OnInitializeHandler.Invoke(row);
    Log("Created upgrade parameter ", item.parameterP->name);
}

void IdleParameterDataUpgradeManager::ClearItemData() {
    // The member is emptied before the first row goes, so nothing called from the loop can find a
    // dying row through it.
    for (const Ref<IdleParameterDataUpgradeItem>& row : std::exchange(createdItems, {})) {
        // The row must stop following the wallet while its node still exists.
        row->Destroy();
        row->node().Destroy();
    }
}

void IdleParameterDataUpgradeManager::RefreshCreatedData() {
    for (const Ref<IdleParameterDataUpgradeItem>& row : createdItems) row->RefreshInfoUI();
}

IdleParameterDataUpgradeItem* IdleParameterDataUpgradeManager::GetUpgradeItem(std::string_view id) const {
    for (const Ref<IdleParameterDataUpgradeItem>& row : createdItems) {
        if (row->upgradeParameter->id == id) return row;
    }
    return nullptr;
}

}  // namespace vf

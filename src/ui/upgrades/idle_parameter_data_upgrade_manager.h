#pragma once

#include "ui/menu/ui_menu_panel.h"

namespace vf {

class Currency;
class IdleParameterData;
class IdleParameterDataUpgradeItem;

/// A stat on sale.
struct UpgradeParameterDataItem {
    Ref<IdleParameterData> parameterP;
    Ref<IdleParameterData> priceP;  ///< Its value at a level is the price of the next. Each stat needs its own.
    Ref<Currency> currency;
    int progressCount = 0;    ///< Levels in a group of pips; 0 for no pips.
    int levelToActive = 0;    ///< The game level from which a newly opened scene has the row.
    std::string levelUpText;  ///< {0} is the value gained.
    Event<IdleParameterDataUpgradeItem*> OnInitializeHandler;

    VF_RECORD(parameterP, priceP, currency, progressCount, levelToActive, levelUpText, OnInitializeHandler)
};

struct UpgradeParameterDataGroup {
    std::vector<UpgradeParameterDataItem> upgradeParameterItems;

    VF_RECORD(upgradeParameterItems)
};

/// The page of upgrade rows, in the main menu and in training. Fighters follow the rows of their own stats.
class IdleParameterDataUpgradeManager : public UIMenuPanel {
    VF_TYPE(IdleParameterDataUpgradeManager, UIMenuPanel)
public:
    std::vector<UpgradeParameterDataGroup> upgradeParameterGroups;
    Event<> OnInitializedHandler;
    Ref<Node> itemParent;
    Ref<IdleParameterDataUpgradeItem> itemOrigin;
    std::vector<Ref<IdleParameterDataUpgradeItem>> createdItems;

    /// Strips the stats of their boosters and makes the rows. Each row's node is named after its stat.
    void Initialize();
    void CreateItemData();
    void ClearItemData();
    void RefreshCreatedData();
    /// The row of the stat with this id; none while the stat is not on sale.
    IdleParameterDataUpgradeItem* GetUpgradeItem(std::string_view id) const;

private:
    void CreateRow(const UpgradeParameterDataItem& item);
};

}  // namespace vf

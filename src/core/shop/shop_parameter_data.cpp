/*
 * Moves a shop item's state between the asset and the shop table of SaveSystem, under the item's
 * id. SetSaveNoSave changes the table alone, while SetSave also has the file written.
 * SaveSystem::ins must be set before either is called or a state is loaded.
 */
#include "core/shop/shop_parameter_data.h"

#include "core/context/core_game_logic.h"
#include "core/save/save_system.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf {

VF_DESCRIBE(ShopParameterData) {
    VF_FIELDS(id, name, description, icon, icon2, itemPath, startValues, Progress, IsBuy, ViewAds, IsSelect);
    VF_FIELDS(unlockProgress, unlockLevel, unlockBuy, unlockViewAds, unlockStep);
    VF_OPERATIONS(GetSave, SetSave, SetSaveNoSave);
    type.Operation<const ShopParameterData&>("SetParameter", &Self::SetParameter);
}

bool ShopParameterData::isUnlockLevel() const { return CoreGameLogic::coreIns->GetLevel() >= unlockLevel; }

// An item without an entry gets one at once but causes no write, so loading a whole shop of new
// items leaves the file alone.
void ShopParameterData::GetSave() {
    if (const SaveShopParameterData* stored = SaveSystem::ins->parametersShop.Find(id)) {
        SetParameter(*stored);
    } else {
        SetParameter(startValues);
        SetSaveNoSave();
    }
}

void ShopParameterData::SetSave() {
    SetSaveNoSave();
    SaveSystem::ins->SaveJson();
}

void ShopParameterData::SetSaveNoSave() { SaveSystem::ins->parametersShop.Put(ToSave()); }

void ShopParameterData::SetParameter(const SaveShopParameterData& state) {
    SetParameter(state.progress, state.isBuy, state.isSelect);
    ViewAds = state.viewAds;
}

void ShopParameterData::SetParameter(const StartShopParameterData& state) {
    SetParameter(state.progress, state.isBuy, state.isSelect);
    ViewAds = state.countViewAds;
}

// ViewAds is left as it was; the overloads that take a stored or a start state set it themselves.
void ShopParameterData::SetParameter(int progress, bool isBuy, bool isSelect) {
    Progress = progress;
    IsBuy = isBuy;
    IsSelect = isSelect;
}

// Copies the state but not the id, so this item is still stored under its own.
void ShopParameterData::SetParameter(const ShopParameterData& item) { SetParameter(item.ToSave()); }

SaveShopParameterData ShopParameterData::ToSave() const { return {id, Progress, IsBuy, ViewAds, IsSelect}; }

}  // namespace vf

#pragma once

#include "engine/data/asset.h"

namespace vf {

class Texture;
struct SaveShopParameterData;

/// The state of an item for a player who has none stored.
struct StartShopParameterData {
    int progress = 0;
    bool isBuy = false;
    int countViewAds = 0;
    bool isSelect = false;

    VF_RECORD(progress, isBuy, countViewAds, isSelect)
};

/// One item of the shop, in practice a skin: how it is shown, what unlocks it and how far the player has got.
/// Enemies carry one too, for its portrait.
class ShopParameterData : public Asset {
    VF_TYPE(ShopParameterData, Asset)
public:
    std::string id;  ///< The state is stored under it.
    std::string name;
    std::string description;
    Ref<Texture> icon;
    Ref<Texture> icon2;
    std::string itemPath;  ///< The item's template, or the piece of its path that tells it from the others.

    // The item is unlocked when all of these goals are met.
    int unlockProgress = 0;
    int unlockLevel = 0;
    bool unlockBuy = false;
    int unlockViewAds = 0;  ///< Rewarded videos to watch.
    int unlockStep = 0;     ///< Progress that the new-skin panel adds at a time.

    StartShopParameterData startValues;

    // The state in memory: load it with GetSave.
    int Progress = 0;
    bool IsBuy = false;
    int ViewAds = 0;
    bool IsSelect = false;

    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    Texture* Icon() const { return icon; }
    Texture* Icon2() const { return icon2; }
    const std::string& ItemPath() const { return itemPath; }
    int UnlockProgress() const { return unlockProgress; }
    int UnlockStep() const { return unlockStep; }
    int UnlockLevel() const { return unlockLevel; }
    bool UnlockBuy() const { return unlockBuy; }
    int UnlockViewAds() const { return unlockViewAds; }

    bool isUnlockProgress() const { return Progress >= unlockProgress; }
    bool isUnlockLevel() const;
    bool isUnlockBuy() const { return !unlockBuy || IsBuy; }
    bool isUnlockAds() const { return ViewAds >= unlockViewAds; }
    bool IsAllUnlock() const { return isUnlockProgress() && isUnlockLevel() && isUnlockBuy() && isUnlockAds(); }

    /// Loads the state. A new item takes its start values, which reach the file with the next write.
    void GetSave();
    void SetSave();
    /// Stores the state without writing the file, for changing several items at once.
    void SetSaveNoSave();

    // These set the state without storing it.
    void SetParameter(const SaveShopParameterData& state);
    void SetParameter(const StartShopParameterData& state);
    void SetParameter(int progress, bool isBuy, bool isSelect);
    void SetParameter(const ShopParameterData& item);

    SaveShopParameterData ToSave() const;
};

}  // namespace vf

#pragma once

#include "ui/menu/ui_menu_panel.h"

namespace vf {

class AudioClip;
class AudioSource;
class ButtonInfo;
class Currency;
class Image;
class Label;
class Parameter;
class ParticleSystem;
class ShopButtonUnlockInfo;
class ShopGroupButton;
class ShopItemButton;
class ShopParameterData;

/// One tab of the shop.
struct GroupShopData {
    std::vector<int> price;                ///< Of each random unlock in turn; the last repeats.
    Ref<Parameter> buyItemCountParameter;  ///< The stored place in `price`.
    Ref<ShopParameterData> shopParameter;  ///< The group's own name, unlock rules and selected flag.
    std::vector<Ref<ShopParameterData>> itemShopParameters;

    VF_RECORD(price, buyItemCountParameter, shopParameter, itemShopParameters)
};

/// A skin and its tile.
struct ItemPair {
    Ref<ShopParameterData> shopParameter;
    Ref<ShopItemButton> shopItem;
};

/// The skin shop: tabs of groups over a grid of skins, of which the player wears exactly one.
/// Skins that must be bought come from a lottery, paid with money or with a rewarded video.
/// The buttons exist only while the page is open.
class ShopManager : public UIMenuPanel {
    VF_TYPE(ShopManager, UIMenuPanel)
public:
    std::vector<GroupShopData> groupShopDatas;
    Event<Node*> OnSelectAction;  ///< Passes the template of the skin to wear.

    // The showcase of the skin that is worn.
    Ref<Image> selectItemIm;
    Ref<Label> selectItemTextUI, selectItemInfoTextUI;  ///< Its name and its description. Optional.
    std::vector<Ref<ParticleSystem>> selectItemEffectPs;
    Ref<AudioSource> soundAs;
    Ref<AudioClip> selectItemAc;

    Ref<Node> groupParent;
    Ref<ShopGroupButton> shopGroupOrigin;
    Ref<Node> itemParent;
    Ref<ShopItemButton> shopItemOrigin;
    float activeItemStep = 0;  ///< Game seconds between one tile popping in and the next.
    Ref<ShopButtonUnlockInfo> shopInfoLevelOrigin, shopInfoProgressOrigin, shopInfoAdsOrigin;
    int unlockProgressValid = 0;       ///< The end of a skin's progress that the percentage leaves out.
    std::string unlockProgressText;    ///< On the badge of a skin with no progress yet.
    std::string viewAdsItemEventName;  ///< Placement of a skin's video; {0} is its id.

    Ref<Currency> currency;
    std::vector<Ref<Image>> currencyIms;
    Ref<Node> buttonPanelGo;  ///< Holds the lottery's buttons.
    Ref<ButtonInfo> unlockRandomBt;
    std::string unlockRandomEventName;  ///< Placement of the lottery's video.
    int minIteration = 1;               ///< Hops of the highlight, up to but not including `maxIteration`.
    int maxIteration = 1;
    float minTimeUnlockItem = 0;  ///< Game seconds of the first hop. They slow down towards `maxTimeUnlockItem`.
    float maxTimeUnlockItem = 0;

    std::vector<Ref<ShopGroupButton>> shopGroups;
    std::vector<Ref<ShopItemButton>> shopItems;
    bool isUnlockRandom = false;  ///< The lottery is running.

    /// Announces the saved skin, or the very first one when none is saved.
    void Initialize();
    void Active(bool isActive) override;
    void CreateData();
    void ClearAllData();

    void SelectGroup(const std::string& groupId);
    /// Wears the skin if it is unlocked. The page need not be open.
    void SelectItem(const std::string& itemId);
    void ClickViewAdsItem(const std::string& itemId);
    void ViewAdsItem(bool isWatched);

    void ActiveUnlockButton();
    void ClickUnlockRandom();
    void ClickUnlockRandomRv();
    void UnlockRandomRvEvent(bool isWatched);
    /// The skins on the grid that the lottery can still give.
    std::vector<ItemPair> GetLockItemPairs() const;
    /// Excludes `max`, and avoids the previous answer.
    int GetRandomIndex(int min, int max);

    // An unknown id gives none, or -1.
    const GroupShopData* GetGroup(std::string_view groupId) const;
    const GroupShopData* GetItemGroup(std::string_view itemId) const;
    ShopParameterData* GetItem(std::string_view itemId) const;
    ShopItemButton* GetButtonItem(std::string_view itemId) const;
    int GetGroupIndex(std::string_view groupId) const;
    /// The skin's place in its group.
    int GetItemIndex(std::string_view itemId) const;
    bool IsAllUnlockItemsGroup(std::string_view groupId) const;

    /// Logs the state of every group and skin.
    void CheckAllData() const;
    /// Clears that state in memory, and logs it.
    void ResetAllData() const;

private:
    void Validate(const Value& source) const override;
    void SwitchedOff() override { SettleLottery(); }
    void Quitting() override { SettleLottery(); }

    // Choosing: shop_manager.cpp.
    const GroupShopData* SelectedGroup() const;
    void MarkGroup(const GroupShopData& selected) const;
    void MarkSkin(const ShopParameterData& selected) const;
    void Announce(const ShopParameterData& skin) const;
    void Celebrate() const;
    void DumpAll(std::string_view title, void (*prepare)(ShopParameterData&)) const;

    // The buttons: shop_manager_grid.cpp.
    void CreateGroupData();
    void CreateItemData();
    void CreateTile(ShopParameterData& skin);
    std::function<void()> TileAction(const ShopParameterData& skin);
    void CreateButtonInfo(const ShopParameterData& skin, ShopItemButton& tile) const;
    void ShowProgress(const ShopParameterData& skin, ShopButtonUnlockInfo& badge) const;
    void RefreshTile(const ShopParameterData& skin);
    void Showcase(const ShopParameterData& skin) const;

    // The lottery: shop_manager_lottery.cpp.
    /// The open group, if the lottery can run in it now.
    const GroupShopData* LotteryGroup() const;
    void StartLottery(const GroupShopData& group);
    Routine UnlockRandomItemAnim();
    void GrantHighlightedSkin();
    /// A lottery that is cut short still gives the skin that was paid for.
    void SettleLottery();

    std::string viewAdsItemId_;
    int prevRandomIndex_ = 0;
    ItemPair highlighted_;
};

}  // namespace vf

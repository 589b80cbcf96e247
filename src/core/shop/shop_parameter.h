#pragma once

#include "engine/scene/component.h"

namespace vf {

class Texture;

struct StartShopParameter {
    int progress = 0;
    bool isSelect = false;

    VF_RECORD(progress, isSelect)
};

struct SaveShopParameter {
    std::string id;
    int progress = 0;
    bool isSelect = false;
};

/// The simple shop item of the tabbed upgrade panel. Its state lasts only as long as its scene.
class ShopParameter : public Component {
    VF_TYPE(ShopParameter, Component)
public:
    std::string id;
    std::string name;
    std::string description;
    Ref<Texture> icon;
    Ref<Texture> icon2;
    StartShopParameter startValues;
    int progress = 0;
    bool isSelect = false;
    int maxProgress = 0;  ///< The progress that unlocks it.
    int unlockStep = 0;

    bool isUnlock() const { return progress >= maxProgress; }

    // It has no place in the save file.
    void GetSave() {}
    void SetSave() {}

    void SetParameter(const std::string& newId, int newProgress, bool newIsSelect);
    void SetParameter(const std::string& newId, StartShopParameter start);
    void SetParameter(const ShopParameter& item) { SetParameter(item.ToSave()); }
    void SetParameter(const SaveShopParameter& state) { SetParameter(state.id, state.progress, state.isSelect); }

    SaveShopParameter ToSave() const { return {id, progress, isSelect}; }
};

}  // namespace vf

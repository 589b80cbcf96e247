#pragma once

#include "game/training/pickups/add_item_unit.h"

namespace vf {

class Booster;
class PopUpPanel2;
class Texture;

/// Offers a booster for a video to the fighter who walks into it. It is gone for as long as that booster runs.
class AddItemBoosterUnit : public AddItemUnit {
    VF_TYPE(AddItemBoosterUnit, AddItemUnit)
public:
    std::string boosterId;
    Event<> OnActive;    ///< It has appeared.
    Event<> OnDeactive;  ///< It has been taken.

    std::string popUpPath;  ///< Of the offer's PopUpPanel2 template.
    std::string headerText;
    std::string infoText;  ///< {0} is the booster's percentage, or nothing when that is above 10000.
    Ref<Texture> icon;
    std::string buttonRvText;
    std::string eventRvName;  ///< The video's placement.
    Ref<PopUpPanel2> currentPopUP;

    /// Does nothing when the scene has no such booster.
    void Initialize() override;
    void Active() override;
    void Deactive() override;
    void ActivePopUp() override;
    void DeactivePopUp() override;
    /// The offer's answer.
    void ActiveBooster(bool isRewarded);

private:
    void Destroyed() override { DeactivePopUp(); }
    Booster* FindBooster() const;
};

}  // namespace vf

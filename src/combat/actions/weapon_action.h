#pragma once

#include "combat/actions/mob_action.h"

namespace vf {

enum class GroupWeaponAction { Group0, Group1 };
VF_ENUM(GroupWeaponAction, Group0, Group1)

/// An action that fills one of a Character's two weapon slots. Only one of the pair is active at a time.
class WeaponAction : public MobAction {
    VF_TYPE(WeaponAction, MobAction)
public:
    GroupWeaponAction groupWeapon = GroupWeaponAction::Group0;
    /// The weapon in the other slot, which takes over when this one is fully charged or spent.
    std::string idPairWeaponAction;
    /// The smoothed aim, at most 1 long. Enemies read the player's to dodge.
    Vec3 targetDirection;
    bool isActiveAction = false;  ///< A hold is in progress.
};

}  // namespace vf

#pragma once

#include "combat/actions/weapon_action.h"
#include "combat/fighters/fighter.h"
#include "engine/base/curve.h"

namespace vf {

class IdleParameterDataUpgradeItem;

/// A fighter of the main mode, hovering in the plane z = 0 with a pair of weapons. The player's joystick and the
/// enemies' minds drive it through the same three hold operations.
class Character : public Fighter {
    VF_TYPE(Character, Fighter)
public:
    Ref<WeaponAction> defaultWeaponAction0;  ///< The template of the weapon that a press reaches first.
    Ref<WeaponAction> defaultWeaponAction1;  ///< The template of the one that a full charge hands over to.
    Ref<WeaponAction> weaponActionGroup0;
    Ref<WeaponAction> weaponActionGroup1;
    /// Multiplies the charge rate, by how full the fighter is. Where it is 0 a charge never completes.
    Curve chargeEnergyCurve = Curve::Constant(1);

    Color updatePowerCol;
    float updatePowerTimeAnim = 0.5f;  ///< Real seconds of the level-up flash.
    Ref<Node> updatePowerPs;           ///< Spawned at the feet by a small level-up.
    Ref<Node> updatePower2Ps;          ///< Spawned with every flash.

    void Initialize() override;
    /// Refills health and takes the muscle from the saved power level.
    void InitializeParameters() override;
    void Destroy() override;

    /// Replaces the weapon in the template's slot, and pairs the two.
    void EquipWeaponAction(const WeaponAction& original);
    static WeaponAction* GetWeaponAction(MobAction* action) { return dynamic_cast<WeaponAction*>(action); }
    WeaponAction* GetWeaponAction(std::string_view id) const { return GetWeaponAction(GetAction(id)); }
    std::vector<WeaponAction*> GetWeaponActions() const;
    WeaponAction* GetActiveWeaponAction() const;
    /// During a fight: drops the charge and goes back to the first weapon.
    void ResetActions();

    // A touch, in screen pixels. Only its offset from the press counts.
    void ActiveHold(Vec2 input);
    void DragHold(Vec2 input);
    void DeactiveHold(Vec2 input);
    /// The drag, in pixels, that gives an aim of length 1.
    float FullAimDrag() const;

    void SetAnimPlayerDirection(Vec2 direction);
    /// Never zero, so that there is a direction to turn from.
    Vec2 GetAnimationDirection() const;

    using Fighter::Energy;
    using Fighter::MaxEnergy;
    using Fighter::MaxLive;
    void MaxLive(float value);
    /// Back to full health.
    void SetLive();
    void Energy(float value) override;
    void MaxEnergy(float value) { _maxEnergy = value; }
    /// What a new charge starts from.
    float StartEnergy() const { return _startEnergy; }
    void StartEnergy(float value) { _startEnergy = value; }
    /// Energy a real second, at the present charge.
    float ChargeEnergySpeed() const { return GetChargeEnergySpeed(Energy()); }
    /// Sets the rate before the curve.
    void ChargeEnergySpeed(float value) { _chargeEnergySpeed = value; }
    float GetChargeEnergySpeed(float energy) const;

    /// Loads the power stat and follows the level-ups of its row in the menu, which may be none.
    void InitializePower(IdleParameterDataUpgradeItem* row);
    void DeInitializePower(IdleParameterDataUpgradeItem* row);
    /// Celebrates a new power level; `completed` when it fills a group of levels.
    void UpdatePower(bool completed) { PlayPowerLevelUp(completed, updatePowerPs); }

protected:
    Flash LevelUpFlash() const override { return {updatePowerCol, updatePowerTimeAnim, updatePower2Ps}; }
    float CriticalLive() const override { return MaxLive() / 3; }

private:
    /// The menu's row that sells its power stat, if there is one.
    IdleParameterDataUpgradeItem* PowerRow() const;

    float _startEnergy = 0;
    float _chargeEnergySpeed = 50;
    Vec2 _animationDirection;
};

}  // namespace vf

/*
 * Runs a fighter with two weapon slots. Initialize builds the body, equips the default weapons,
 * loads the parameters and ends by activating the weapon in the first slot. From then on touches
 * go to whichever weapon is active, looked up afresh for each event. A saved power stat sets the
 * muscle, and its row's level-up event is followed until Destroy. The setters for health and
 * energy also keep `mobParameter` and the animation in step.
 */
#include "combat/fighters/character.h"

#include "combat/health/mob_parameter.h"
#include "core/context/core_game_logic.h"
#include "core/input/joy_input.h"
#include "core/stats/idle_parameter_data.h"
#include "core/studio/control.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/scene/world.h"
#include "game/main/game_logic.h"
#include "ui/upgrades/idle_parameter_data_upgrade_item.h"
#include "ui/upgrades/idle_parameter_data_upgrade_manager.h"

namespace vf {
namespace {

/// For a fighter without a joystick: the stick's radius as a share of the screen's width.
constexpr float kUnseenStickRadius = 0.15f;

// A null weapon gives null, as does one without the hold interface, so callers need to test only
// the result.
Vantor::Control::IHold* AsHold(WeaponAction* weapon) { return dynamic_cast<Vantor::Control::IHold*>(weapon); }

}  // namespace

VF_DESCRIBE(Character) {
    VF_FIELDS(defaultWeaponAction0, defaultWeaponAction1, _startEnergy, _chargeEnergySpeed, chargeEnergyCurve);
    VF_FIELDS(updatePowerCol, updatePowerTimeAnim, updatePowerPs, updatePower2Ps);
    VF_OPERATIONS(EquipWeaponAction, ResetActions, ActiveHold, DragHold, DeactiveHold, SetAnimPlayerDirection);
    VF_OPERATIONS(SetLive, UpdatePower, InitializePower, DeInitializePower);
    type.Operation<float>("MaxLive", [](Self& self, float value) { self.MaxLive(value); });
    type.Operation<float>("MaxEnergy", [](Self& self, float value) { self.MaxEnergy(value); });
    type.Operation<float, void>("StartEnergy", &Self::StartEnergy);
    type.Operation<float, void>("ChargeEnergySpeed", &Self::ChargeEnergySpeed);
}

void Character::Initialize() {
    if (joyInput) joyInput->Initialize();
    InitializeBody();
    EquipDefaultActions();
    if (defaultWeaponAction0) EquipWeaponAction(*defaultWeaponAction0);
    if (defaultWeaponAction1) EquipWeaponAction(*defaultWeaponAction1);
    InitializeParameters();
    InitializeActions();
    ActiveActions(TypeAction::Passive);
    if (weaponActionGroup0) ActiveAction(weaponActionGroup0->id);
}

void Character::InitializeParameters() {
    SetLive();
    // Sets the energy to its own value because the setter also sends the fraction to the
    // animation.
    Energy(Energy());
    Muscle(Muscle());
    if (powerPD) {
        InitializePower(PowerRow());
        Log("Initialize Parameters | ", powerPD->Name(), " ", Power(), " |");
    }
    Log("Initialized Parameters");
}

void Character::InitializePower(IdleParameterDataUpgradeItem* row) {
    powerPD->GetSave();
    // Unsubscribing first keeps a repeated call from leaving two subscriptions. Without a row the
    // muscle is still set, with `powerProgressCount` as it was.
    DeInitializePower(row);
    if (row) {
        row->OnLevelUpHandler.Add(this, &Character::UpdatePower);
        powerProgressCount = row->progressCount;
    }
    Log("Initialize POWER level ", powerPD->Level(), "  round ", RoundedPowerLevel(), "  ", MuscleOfPower());
    Muscle(MuscleOfPower());
}

void Character::DeInitializePower(IdleParameterDataUpgradeItem* row) {
    if (row) row->OnLevelUpHandler.Remove(this, &Character::UpdatePower);
}

IdleParameterDataUpgradeItem* Character::PowerRow() const {
    if (!powerPD || !GameLogic::ins || !GameLogic::ins->characterUpgradeParameterManager) return nullptr;
    return GameLogic::ins->characterUpgradeParameterManager->GetUpgradeItem(powerPD->id);
}

void Character::Destroy() {
    DeInitializePower(PowerRow());
    Log("DeInitialized Parameters");
    Fighter::Destroy();
}

void Character::EquipWeaponAction(const WeaponAction& original) {
    // A reference to the member, so assigning to `slot` below changes the fighter's own slot.
    auto& slot = original.groupWeapon == GroupWeaponAction::Group0 ? weaponActionGroup0 : weaponActionGroup1;
    if (slot) DeEquipAction(slot->id);
    EquipAction(original);
    slot = GetWeaponAction(original.id);
    // Pairing waits until both slots are filled. With two defaults of different groups, the first
    // call returns here and the second writes both ids.
    if (!weaponActionGroup0 || !weaponActionGroup1) return;
    weaponActionGroup0->idPairWeaponAction = weaponActionGroup1->id;
    weaponActionGroup1->idPairWeaponAction = weaponActionGroup0->id;
}

std::vector<WeaponAction*> Character::GetWeaponActions() const {
    std::vector<WeaponAction*> weapons;
    for (MobAction* action : mobActions) {
        if (WeaponAction* weapon = GetWeaponAction(action)) weapons.push_back(weapon);
    }
    return weapons;
}

WeaponAction* Character::GetActiveWeaponAction() const {
    for (MobAction* action : mobActions) {
        WeaponAction* weapon = GetWeaponAction(action);
        if (weapon && weapon->isActive) return weapon;
    }
    return nullptr;
}

void Character::ResetActions() {
    if (!CoreGameLogic::coreIns->GetIsGame()) return;
    Energy(0);
    DeactiveActions(TypeAction::Active);
    if (weaponActionGroup0) ActiveAction(weaponActionGroup0->id);
}

void Character::ActiveHold(Vec2 input) {
    auto* weapon = AsHold(GetActiveWeaponAction());
    // Only a press asks the weapon whether it accepts; drags and releases are passed on even if
    // the press was turned down.
    if (weapon && weapon->isActiveHold(input)) weapon->ActiveHold(input);
}

void Character::DragHold(Vec2 input) {
    if (auto* weapon = AsHold(GetActiveWeaponAction())) weapon->DragHold(input);
}

void Character::DeactiveHold(Vec2 input) {
    if (auto* weapon = AsHold(GetActiveWeaponAction())) weapon->DeactiveHold(input);
}

float Character::FullAimDrag() const {
    const float radius = joyInput ? joyInput->GetMaxLenghtInput() : 0;
    // Without a joystick, or with a radius of 0, a screen 1000 pixels wide gives 150.
    return radius > 0 ? radius : world().ScreenSize().x * kUnseenStickRadius;
}

void Character::SetAnimPlayerDirection(Vec2 direction) {
    _animationDirection = direction;
    anim->SetFloat("DirH", direction.x);
    anim->SetFloat("DirV", direction.y);
}

Vec2 Character::GetAnimationDirection() const {
    // Only the returned value is replaced; the field and the animation keep the zero.
    return IsZero(_animationDirection) ? Vec2{0, 0.1f} : _animationDirection;
}

void Character::MaxLive(float value) {
    _maxLive = value;
    mobParameter->maxLive = value;
}

void Character::SetLive() {
    // Passing the field through its own setter copies it to `mobParameter` before the health is
    // filled up to it.
    MaxLive(_maxLive);
    Live(_maxLive);
    UpdateLive();
}

void Character::Energy(float value) {
    Fighter::Energy(value);
    SetAnimPlayerForce(EnergyFraction());
}

float Character::GetChargeEnergySpeed(float energy) const {
    // With a maximum of 100 and an energy of 25, the curve is read at 0.25; if it gives 0.5 there,
    // a speed of 50 yields 25 a second.
    return _chargeEnergySpeed * chargeEnergyCurve.Evaluate(InverseLerp(0, MaxEnergy(), energy));
}

}  // namespace vf

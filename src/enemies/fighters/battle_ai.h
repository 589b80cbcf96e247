#pragma once

#include "enemies/fighters/ai_state.h"
#include "enemies/fighters/behavior_tuning.h"

namespace vf {

/// A fighter that sees the player: it takes turns between a few moves and a series of attacks,
/// now and then replaced by a super attack, and steps out of the line of fire if it is skilled enough.
class BattleAi : public AiState {
public:
    using AiState::AiState;

    void Begin();
    void Step();
    /// After a hit: drops the charge, and after enough of them the whole plan.
    void ResetBattle();
    void CountImpactsAnew();

private:
    static constexpr float kSkillToDodgeCharging = 0.5f;

    // The plan and the moves: battle_ai.cpp.
    void Plan();
    void BattleStep();
    void LookStep();
    void WalkToBattlePoint();
    void TeleportToBattlePoint();
    void BeginTeleportCharge();
    void ChargeTeleport();
    void EndMove(const char* how);
    void SetPositionSuperAttack();
    void PlanNextLooks();
    void SetNextDirection();
    void ResetCheckDirection();
    Vec3 GetRandomPoint() const;
    /// Makes a new point the destination, and looks towards it.
    void PickDestination();
    bool IsEyeFollowBattle() const;
    bool CanDodge(float leastSkill) const;
    bool DodgeIfPathIsAtRisk(float leastSkill);
    float HurriedChargeSeconds(const FloatRange& usual) const;

    // The attacks: battle_ai_attacks.cpp.
    void AttackStep();
    void BeginAttack();
    void ChargeAttack();
    Vec3 AimPoint();
    void EndAttack();
    void EndSeries(bool followsShot);
    void SkipSeries();
    void PlanNextRound();
    void SuperAttackStep();
    void BeginSuperAttack();
    void EndSuperAttack();
    /// A hit spoils the plan of a charge but leaves the finger down. Should that charge fill before the next plan
    /// takes it up, the weapon hands the hold to the beam, which is then aimed at the player as a super attack's is.
    bool TakeUpHandedOverBeam();

    Tally moves_;
    Tally attacks_;
    Tally impacts_;
    bool isSuperAttack_ = false;
    float waitRisk_ = 0;  ///< Real seconds until it may dodge again.
    Vec3 fixedTargetAttack_;
    float activeFixedTargetAttack_ = 0;  ///< The energy fraction at which this attack's aim freezes.
};

}  // namespace vf

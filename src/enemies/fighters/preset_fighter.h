#pragma once

#include "enemies/fighters/enemy_behavior.h"
#include "enemies/fighters/enemy_fighter.h"

namespace vf {

class BattleAi;
class IdleAi;

/// An AI fighter that follows a behaviour preset. It patrols (IdleAi) from the moment it exists,
/// and fights (BattleAi) while the level runs and it sees the player.
class PresetFighter : public EnemyFighter, public BehaviorTuning {
    VF_TYPE(PresetFighter, EnemyFighter)
public:
    enum class AIState { Idle, Battle };

    bool isDebug = false;  ///< Writes the AI's decisions to the log.
    EnemyBehaviorType behaviorType = EnemyBehaviorType::Base;
    Vec3 checkObstacleAreaMin;            ///< The room it keeps to its left and below, as negative metres.
    Vec3 checkObstacleAreaMax;            ///< The room it keeps to its right and above.
    float impactWaitTimer = 0;            ///< Game seconds that a hit stops it for.
    float checkMoveDistanceKof = 0;       ///< It gives up a walk that makes less than this fraction of its pace.
    std::vector<Ref<Node>> patrolPoints;  ///< Without any, it picks points of its own.
    Ref<Node> superAttackPositionT;       ///< Without one, it makes its super attack where it stands.

    AIState currentStateAI = AIState::Idle;
    float currentWaitTimer = 0;  ///< Game seconds until it acts again.

    ~PresetFighter() override;

    void Dead() override;
    void ActiveAI() override;
    void ResetState() override;
    void ActiveIdle();
    void DeactiveIdle();
    void ActiveBattle();
    void DeactiveBattle();
    /// Copies the preset's tuning into the fighter.
    void GetBehavior();
    /// Copies the fighter's tuning into its preset, for trying values out on all who follow it.
    void SetBehavior();
    /// Drops the charge. Without `isDeactive` the weapon only forgets its shot.
    void ResetWeaponAction(bool isDeactive);
    /// ResetWeaponAction without its line in the log.
    void DropWeaponCharge(bool isDeactive);

    /// The tuning that lets an attack's aim freeze; none for a fighter that always tracks the player.
    virtual const FixedAimTuning* FixedAim() const { return nullptr; }

    float TimeMoveBullet(float distance) const;
    float GetTaskEnergy(float distance) const;
    /// Game seconds from its present energy up to `energy`.
    float TimeChargeEnergy(float energy) const;
    float ChargeEnergy() const { return ChargeEnergySpeed(); }
    float GetTargetDistance() const;
    bool IsPositionRiskOfDamage(Vec3 point) const;
    // Each is drawn anew at every call.
    bool IsChanceBattleMoveTeleportation() const { return Rng().Chance(chanceBattleMoveTeleportation); }
    bool IsChanceAttackTeleportation() const { return Rng().Chance(chanceAttackTeleportation); }
    bool IsChanceSuperAttack() const { return Rng().Chance(chanceSuperAttack); }

    Vec3 GetRandomPosition(Vec3 start, float distance) const;
    /// A place to go in battle: away from the player when hurt, closer when far, else aside.
    Vec3 GetTeleportPosition(Vec3 start, const FloatRange& distanceRange) const;
    Vec3 GetPositionWhithoutObstacle(Vec3 point) const;

    template <class... Parts>
    void DebugLog(const Parts&... parts) const {
        if (isDebug) Log(parts...);
    }

protected:
    PresetFighter();

    virtual void TakeTuning(const EnemyBehaviorData& preset);
    virtual void GiveTuning(EnemyBehaviorData& preset) const;

private:
    void Started() override;
    EnemyBehaviorData* Preset() const;
    template <class Ai>
    Routine Think(Ai& ai);

    std::unique_ptr<IdleAi> idle_;
    std::unique_ptr<BattleAi> battle_;
    RoutineHandle idleRoutine_;
    RoutineHandle battleRoutine_;
};

}  // namespace vf

#pragma once

#include "combat/fighters/character.h"
#include "enemies/enemy.h"
#include "enemies/fighters/behavior_tuning.h"

namespace vf {

class WeaponAction;

/// An enemy that fights with the player's own weapons, through the same hold gestures.
/// This is what every such AI can see and work out; what it does with that is up to the subclass.
class EnemyFighter : public Character, public IEnemy, public AwarenessTuning {
    VF_TYPE(EnemyFighter, Character)
public:
    TypeEnemy typeEnemy = TypeEnemy::Default;
    EnemyParameter _EnemyParameter;  ///< Left empty, the fighter's own shop item stands in.
    float mindAI = 0;                ///< Skill from 0 to 1, drawn at the start.
    bool isFixedUpdateAI = false;    ///< Thinks once per physics step instead of once per frame.
    bool isActiveAI = false;
    LayerMask layerRayAI;  ///< What blocks a planned move.

    TypeEnemy GetTypeEnemy() const override { return typeEnemy; }
    MobParameter* GetMobParameter() const override { return mobParameter; }
    EnemyParameter GetEnemyParameter() override;
    Event<float>& GetOnHealthHandler() override { return OnLiveHandler; }
    Event<float>& GetOnEnergyHandler() override { return OnEnergyHandler; }
    Event<>& GetOnDeadHandler() override;
    void Initialize() override { Character::Initialize(); }
    void Destroy() override { Character::Destroy(); }
    void Dead() override;

    virtual void ActiveAI() = 0;
    void DeActiveAI() { isActiveAI = false; }
    /// The reaction to being hit.
    virtual void ResetState() = 0;

    Vec3 BodyPosition() const;
    /// Where the player is; the fighter's own position while there is no player.
    Vec3 GetTarget() const;
    float DistanceToTarget() const { return Distance(BodyPosition(), GetTarget()); }
    /// The player is seen from on screen, and stays seen from off screen within distanceEye.
    bool IsEyeTarget();
    bool IsCriticalLive() const { return Live() < criticalLive; }
    bool IsKnockedDown() const;
    /// The game seconds that one step of the AI covers.
    float StepSeconds() const { return isFixedUpdateAI ? Time::FixedDelta() : Time::Delta(); }
    /// The drag that aims fully in a direction.
    Vec2 DragInput(Vec2 direction) const;

    static WeaponAction* PlayerWeapon();
    /// Zero while the player has no active weapon.
    static Vec2 GetPlayerTargetDirection();
    bool IsInPlayersAim(Vec3 point) const;

    // Shots are planned by the scene's reference ball, whatever weapon the fighter holds.
    static float SpeedBullet();
    static float DischargeEnergy();
    static float TimeDischargeEnergy(float energy) { return energy / DischargeEnergy(); }
    /// The least whole energy that carries a shot this far, short of a full charge.
    float EnergyToReach(float distance) const;

protected:
    /// Draws the skill once the fighter is set up.
    void SetUp(const FloatRange& mindRange);

private:
    bool isEyeTarget_ = false;
};

}  // namespace vf

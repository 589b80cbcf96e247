#pragma once

#include "combat/fighters/fighter.h"
#include "core/studio/control.h"

namespace vf {

class IdleParameterDataUpgradeItem;
class ParticleSystem;

/// A fighter of the training arena. It walks while its stick is held and attacks by itself once it is let go.
/// Each of its numbers comes from a leveled stat if it has one, as the player does, or else from a plain field.
class Character2 : public Fighter {
    VF_TYPE(Character2, Fighter)
public:
    bool isPhysic = false;            ///< Walks by its body's velocity, in physics steps.
    bool isFrontMove = true;          ///< Faces where it walks. Cleared while an auto attack turns it to a target.
    Ref<MobAction> controlMobAction;  ///< The action that took the last hold event.

    // Raised for every touch of the stick, whether or not an action takes it.
    Event<Vec2> OnActiveHold;
    Event<Vec2> OnDragHold;
    Event<Vec2> OnDeactiveHold;
    Event<float, float> OnLiveHandler2;    ///< Health and its maximum.
    Event<float, float> OnEnergyHandler2;  ///< Energy and its maximum.

    Ref<IdleParameterData> maxLivePD;
    Ref<IdleParameterData> maxEnergyPD;
    Ref<IdleParameterData> speedPD;
    Ref<IdleParameterData> criticalChancePD;
    Ref<IdleParameterData> criticalMultiplierPD;
    Ref<IdleParameterData> damagePD;
    float criticalLive = 0;   ///< The health below which the vignette shows.
    Ref<Node> energyPopUpGo;  ///< Shown while the energy is spent.

    bool isActiveCheckFall = false;
    float checkFallDistance = 0;   ///< Metres to the ground within which it does not count as falling.
    float changePositionFall = 0;  ///< Metres a step along gravity from which it does.
    LayerMask checkFallLayer;

    Color updateCol;                              ///< Of the flash of a level-up.
    float updateTimeAnim = 0.5f;                  ///< Real seconds of that flash.
    Ref<Node> updateEffectPs;                     ///< Spawned by a big level-up.
    Ref<Node> updateEffect2Ps;                    ///< Spawned by a small one.
    Ref<ParticleSystem> updateParameterEffectPs;  ///< Played in place by a refill.

    void Initialize() override;
    /// Loads the stats, refills health and energy, and follows the upgrade rows. May be repeated.
    void InitializeParameters() override;
    void DeInitializeParameters();
    void Destroy() override;

    void ActiveHold(Vec2 input);
    void DragHold(Vec2 input);
    void DeactiveHold(Vec2 input);
    // The first active action, of any kind or of the kind asked for.
    MobAction* GetActiveAction() const;
    MobAction* GetActiveAction(Vantor::TypeControl control) const;
    MobAction* GetActiveAction(MobAction::TypeFlow flow, TypeAction type) const;
    void RessetActions(TypeAction type);
    /// Restarts the Active actions while a level is in play; bound to the end of a knock-down.
    void ResetActions();
    /// From a heavy hit until it is back on its feet.
    bool IsKnockedDown() const;

    using Fighter::Energy;
    using Fighter::Live;
    void Live(float value) override;
    void Energy(float value) override;
    float MaxLive() const override;
    float MaxEnergy() const override;
    double Power() const override;
    float MuscleOfPower() const override;
    /// Of walking, turning and attacking; 1 is normal.
    float Speed() const;
    float Damage() const;
    /// Percent.
    float CriticalChance() const;
    /// A new draw at every call.
    bool isCriticalChance() const;
    float CriticalMultiplier() const;

    // What follows a level-up of each stat. The first two refill, and so also serve the recovery area and boosters.
    using Fighter::UpdateLive;
    void UpdateLive(bool completed);
    void UpdateEnergy(bool /*completed*/) { Energy(MaxEnergy()); }
    void UpdatePower(bool /*completed*/) { Muscle(MuscleOfPower()); }
    void UpdateSpeed(bool /*completed*/) {}
    /// UpdatePower with the main mode's celebration.
    void UpdatePower2(bool completed) { PlayPowerLevelUp(completed, updateEffectPs); }

    /// A flash, or the whole celebration when a group of levels is `completed`.
    void PlayParameterEffect(bool completed);
    /// The celebration, with the interface locked. The callback runs at its peak.
    void PlayParameterEffect(std::function<void()> callback);
    /// A flash with `updateParameterEffectPs`.
    void PlayParameterEffect();
    void PlayParameterEffect2() { PlayParameterEffect(); }
    // Events of the celebration.
    void PlayParameterEffectAction();
    void PlayParameterEffectEndAction();

    void ActiveCheckFall();
    void DeactiveCheckFall() { fallCheck_.Stop(); }
    bool isCheckFall() const { return fallCheck_.IsRunning(); }

    // Parameters of the animation.
    float GlobalSpeed() const { return _globalSpeed; }
    void GlobalSpeed(float speed);
    float SpeedMove() const { return _speedMove; }
    void SpeedMove(float speed);
    float SpeedMoveMultiplier() const { return _speedMoveMultiplier; }
    void SpeedMoveMultiplier(float multiplier);
    bool IsFall() const { return _isFall; }
    void IsFall(bool isFall);
    Vec3 AnimationDirection() const { return _animationDirection; }
    void AnimationDirection(Vec3 direction);
    void SetAnimationDirection(Vec3 direction);
    void IsChargeForce(bool isCharging);

protected:
    Flash LevelUpFlash() const override { return {updateCol, updateTimeAnim, updateEffect2Ps}; }
    float CriticalLive() const override { return criticalLive; }
    void Destroyed() override;

private:
    using LevelUpListener = void (Character2::*)(bool);

    void HandOverJoystick();
    /// Looks up `controlMobAction`.
    Vantor::Control::IHold* FindHoldAction();
    Routine CheckFall();
    bool IsFalling(Vec3 movement) const;

    void InitializePower();
    void InitializeStat(IdleParameterData* stat, LevelUpListener onLevelUp, std::string_view plainName,
                        float plainValue);
    /// Returns the stat's row, if it is on sale.
    IdleParameterDataUpgradeItem* FollowRow(const IdleParameterData& stat, LevelUpListener onLevelUp);
    void LeaveRows();

    // For a fighter without the stat. All but the damage are percentages.
    float _speed = 100;
    float _power = 100;
    float _criticalChance = 0;
    float _criticalMultiplier = 100;
    float _damage = 0;
    Vantor::FloatRange _powerRange{1, 2};  ///< The Power of the slimmest and of the most muscular body.

    float _globalSpeed = 1;
    float _speedMove = 0;
    float _speedMoveMultiplier = 1;
    bool _isFall = false;
    Vec3 _animationDirection;

    std::function<void()> OnPlayParameterEffectHandler;
    bool isCelebrating_ = false;
    std::vector<Ref<IdleParameterDataUpgradeItem>> followedRows_;
    RoutineHandle fallCheck_;
};

}  // namespace vf

#pragma once

#include "enemies/simple/waypoint_walker.h"

namespace vf {

enum class TypeEnemyMove { Stay, Walk, Fly, Jump };
VF_ENUM(TypeEnemyMove, Stay, Walk, Fly, Jump)

enum class TypeEnemyAction { Default, Shot, Shield };
VF_ENUM(TypeEnemyAction, Default, Shot, Shield)

/// A grunt: it stands, walks or flies, and may carry a gun or a shield to throw. Once `isAction` is raised, which a
/// Lookout does, it stops, turns to `target2` and attacks.
class EnemyDefault : public WaypointWalker {
    VF_TYPE(EnemyDefault, WaypointWalker)
public:
    TypeEnemyAction typeAction = TypeEnemyAction::Default;
    TypeEnemyMove typeMove = TypeEnemyMove::Stay;
    float speedFly = 3;               ///< Metres per second.
    float shootMoveSpeedKof = 1;      ///< Multiplies `speedMove` while it carries a gun.
    bool isDoneRotareTarget = false;  ///< It has turned to its target, and the attack is under way.
    Event<Vec3> onShotAction;         ///< With the point aimed at. Bound to the weapon.

    void Initialize() override;
    void SetLevel(int /*level*/) override { SpeedMoveAnim(speedMove); }
    void StartAction() override;
    void UpdateLive() override;
    void UpdateDisolveInflate() override;
    void SetImpact(float type) override;
    void EndImpact() override;
    void Dead() override;
    void PlayerDead() {}
    void BossDead() {}

    void SetTypeMove(TypeEnemyMove type);
    void SetTypeAction(TypeEnemyAction type);
    bool IsArmed() const { return typeAction != TypeEnemyAction::Default; }

    // Events of the attack's animation.
    void ShotAnimAction();
    void EndShotAnimAction();
    void EndShotTimer();
    void ResetAction();

    // It has lost its gun, its flying prop or its shield.
    void DeactiveShotAction();
    void DeactiveFlyAction() { GoOnFoot(typeAction); }
    void DeactiveShieldAction() { GoOnFoot(TypeEnemyAction::Default); }

private:
    void Stuck() override;

    bool IsFlying() const { return typeMove == TypeEnemyMove::Fly; }
    bool WantsToMove() const;
    void Move();
    void Wait();
    void FlyTowards(Vec3 point);
    void AttackOnceTurned();
    void ClearAction() { isAction = isDoneRotareTarget = false; }
    void GoOnFoot(TypeEnemyAction action);
    void RestartDelay(std::string_view operation, float seconds);

    Vec3 prevPosition_;  ///< Where a flyer last flew, which it holds while it is helpless.
};

}  // namespace vf

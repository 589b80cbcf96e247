#pragma once

#include "combat/actions/seeking_action.h"

namespace vf {

/// The mind of a training enemy. It works the fighter's stick as a player would: it walks up to the nearest body and
/// lets go, which starts the auto attack. With nobody within `findTargetRadius` it walks back to its spawn point.
class EnemyBehavior0Action : public SeekingAction {
    VF_TYPE(EnemyBehavior0Action, SeekingAction)
public:
    /// Told whether the walk ended by arriving.
    using WalkEnded = std::function<void(bool)>;

    float distanceEndMoveToCharacter = 0;  ///< Metres from a target. Beyond the attack's reach it would never strike.
    float distanceEndMoveTo = 0;           ///< Metres from the spawn point at which a walk home ends.
    float distanceAproveMoveTo = 0;        ///< Metres further out from which one starts.
    float speedChangeJoystic = 0;          ///< Share of the stick's remaining swing made per second; below 20.
    float reloadAttackTime = 0;            ///< A tenth of the decisions for which it stays put after an attack.

    bool isAttack = false;  ///< It has let go of the stick and is reloading.
    bool isMoveTo = false;  ///< It is walking.

    void Initialize(Fighter& owner) override;
    void Active() override;
    void Deactive() override;
    /// The only way to go on after a knock-down.
    void Resset() override;

    void ActiveBehavior();
    void DeactiveBehavior();
    void ActiveAttack();
    void DeactiveAttack() { isAttack = false; }
    /// A walk in progress just takes the new goal.
    void ActiveMoveTo(Vec3 position, WalkEnded onEnd, float endDistance);
    void ActiveMoveTo(Node& goal, WalkEnded onEnd, float endDistance);
    void DeactiveMoveTo() { isMoveTo = false; }
    Vec3 MoveToPosition() const { return moveToPositionT ? moveToPositionT->Position() : moveToPosition; }
    bool GetObstaclesTarget(Vec3 position) const;

private:
    void Destroyed() override;

    Routine BehaviorUpdate();
    void Decide();
    void Engage(MobParameter& target);
    void GoHome();
    void Reload();
    bool ShouldGiveUpWalk() const;
    /// Further away than that, or behind an obstacle.
    bool IsGoalOutOfReach(float reach) const;
    float GroundDistanceTo(const Node& place) const;

    void StartWalk(WalkEnded onEnd, float endDistance);
    Routine MoveTo();
    bool MayWalk() const;
    bool HasArrived() const;

    bool isBehaviorUpdate = false;
    float currentReloadAttackTime = 0;
    Ref<Node> moveToPositionT;
    Vec3 moveToPosition;
    float currentDistanceEndMoveTo = 0;
    WalkEnded moveToEndAction;
    RoutineHandle deciding_;
    RoutineHandle walking_;
};

}  // namespace vf

#pragma once

#include "enemies/simple/character_old.h"

namespace vf {

class MovePoint;

/// What grunts and civilians have in common: they head for one point, face another, and notice when they are stuck.
class WaypointWalker : public CharacterOld {
    VF_TYPE(WaypointWalker, CharacterOld)
public:
    TypeEnemy typeEnemy = TypeEnemy::Default;
    bool isBoss = false;

    bool isMove = false;
    bool isRotate = false;
    float speedMove = 2;        ///< Metres per second.
    float speedRotate = 10;     ///< Per second: the share of the remaining angle that it turns.
    float distanceSpeed = 100;  ///< Metres from its goal beyond which it hurries, at five times the speed.
    Ref<MovePoint> movePoint;   ///< Without one it stays where it is.
    Ref<Node> routeT;           ///< A child that holds the waypoint. It is left behind where the walker starts.
    Vec3 target1;               ///< Where to go.
    Vec3 target2;               ///< What to face.
    bool isAction = false;      ///< It has stopped to do something.
    bool isInflateDisolve = false;
    float angle = 0;     ///< Degrees still to turn.
    float distance = 0;  ///< Metres still to go.

    // It is stuck when its distance changes by no more than `distanceDelta` metres in `timeUpdateDistance` seconds.
    float timeUpdateDistance = 2;
    float distanceDelta = 0.1f;
    float distanceEnabledAnalize = 1;  ///< Metres from its goal within which it is never stuck.

    TypeEnemy GetTypeEnemy() const override { return typeEnemy; }
    bool GetIsBoss() const { return isBoss; }
    void Initialize() override;
    void SetTarget(Vec3 destination, Vec3 lookedAt) override;
    void UpdateDisolveInflate() override;
    void Dead() override;

    /// Lets go of the waypoint and returns where it is.
    Vec3 GetRandomPoint();
    void AnalizeMovePosition();
    void RefreshPrewDistance();

protected:
    /// Metres from its goal within which it no longer steers round things.
    static constexpr float kNearGoal = 0.4f;

    virtual void Stuck() = 0;

    void TargetWaypoint();
    /// The point, brought to the height of its own feet.
    Vec3 Flattened(Vec3 point) const;
    void MeasureWayTo(Vec3 goal);
    float Hurry() const;
    /// Straight ahead, under gravity.
    void Walk(float speed);
    void Halt() { SetGroundVelocity({}); }
    /// One frame's turn towards `target2`, about `up`.
    void TurnToTarget(Vec3 up, bool mayAvoid);

private:
    void SetGroundVelocity(Vec3 velocity);

    Vec3 currentTarget1_;
    float prevDistance_ = 0;
    float currentTimeUpdateDistance_ = 0;
};

}  // namespace vf

#pragma once

#include "engine/base/math.h"

namespace vf {

class PresetFighter;

/// Progress through a planned number of looks, moves, attacks or hits.
struct Tally {
    int planned = 0;
    int done = 0;

    bool IsComplete() const { return done >= planned; }
};

/// One held charge, from the press until its shot has flown.
struct Charge {
    bool isRunning = false;
    bool isReleased = false;
    float energy = 0;        ///< What it is meant to reach.
    float leastSeconds = 0;  ///< Even with the energy, it is held this long.
    float seconds = 0;
    float turnRate = 0;
    float flightSeconds = 0;
    float flownSeconds = 0;

    void Cancel() { isRunning = isReleased = false; }
};

/// What patrolling and fighting have in common: looking around, walking to a point, and charging a shot.
class AiState {
public:
    explicit AiState(PresetFighter& fighter) : fighter_(fighter) {}

    void Stand() { ShowPose(false, false); }

protected:
    /// Counts down the fighter's pause. True when it is free to act in this step.
    bool IsFreeToAct();
    void ShowPose(bool isLook, bool isMove);
    /// A long pause is spent at ease, a short one on the look-out.
    void ShowWaitingPose();

    Vec2 GetRandomDirection();
    bool IsFacing(Vec2 direction, float toleranceDegrees) const;
    /// Turns the body a step towards a direction.
    void TurnTowards(Vec2 direction);

    float DistanceToDestination() const;
    Vec2 DirectionToDestination() const;
    Vec2 DirectionToTarget() const;
    bool HasArrived() const { return DistanceToDestination() <= 0.1f; }
    /// Forgets how far it had got, so that the first step of a new walk does not count as stuck.
    void BeginWalk() { prevMovePose_ = Vec3{-1000}; }
    /// It slows over the last metre. When stuck it makes the destination the place where it is.
    void WalkStep(float distanceLeft);
    void Halt();

    void BeginCharge(float energy, float leastSeconds, float turnRate);
    /// Forgets a charge whose hold the weapon refused or dropped; its energy would never come.
    void DropLostCharge();
    bool IsCharged() const;
    /// Drags the aim a step towards a direction.
    void AimTowards(Vec2 direction);
    void Release(float flightDistance);
    /// Counts the shot's flight. True once it has got where it was meant to.
    bool HasShotArrived();
    /// A new hold while the ball flies takes the fighter to it; the charge that this starts is dropped.
    /// A patrol does so without a line in the log.
    void TeleportToShot(bool isLogged = true);

    PresetFighter& fighter_;
    Tally looks_;
    Charge charge_;
    Vec2 facing_;
    Vec2 lookDirection_;
    Vec2 prevRandomDirection_;
    Vec3 destination_;
    float speedMove_ = 0;
    float speedRotate_ = 0;
    bool moveByTeleport_ = false;
    bool mustReplan_ = false;

private:
    Vec3 prevMovePose_;
    uint64_t judgedPhysicsStep_ = 0;
};

}  // namespace vf

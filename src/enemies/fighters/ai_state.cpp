/*
 * Supplies the small steps from which a fighter's behaviour is built: waiting, turning, walking
 * and charging a shot. They share facing_, destination_ and charge_, and the timed ones advance by
 * one StepSeconds() per call, so they belong once in each step. A charge goes from BeginCharge
 * through AimTowards to Release, then HasShotArrived until that is true, and last TeleportToShot.
 */
#include "enemies/fighters/ai_state.h"

#include "combat/body/ragdol_manager.h"
#include "enemies/fighters/move_choice.h"
#include "enemies/fighters/preset_fighter.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace vf {

// The step that uses up the pause still counts as waiting: 0.05 s left with steps of 0.02 s means
// three idle steps, and action on the fourth. A knockdown is looked at only once the pause is
// over.
bool AiState::IsFreeToAct() {
    if (fighter_.currentWaitTimer <= 0) return !fighter_.IsKnockedDown();
    fighter_.currentWaitTimer -= fighter_.StepSeconds();
    return false;
}

void AiState::ShowPose(bool isLook, bool isMove) {
    fighter_.IsLook(isLook);
    fighter_.IsMove(isMove);
}

void AiState::ShowWaitingPose() { ShowPose(fighter_.currentWaitTimer <= 1, false); }

Vec2 AiState::GetRandomDirection() {
    const auto draw = [] { return Vec2{Rng().Range(-1.0f, 1.0f), Rng().Range(-1.0f, 1.0f)}; };
    Vec2 direction = draw();
    // The limit on redraws ends the loop even if the draws keep repeating.
    for (int i = 0; i < kMostRedraws && IsZero(direction - prevRandomDirection_); ++i) direction = draw();
    return prevRandomDirection_ = Normalized(direction);
}

bool AiState::IsFacing(Vec2 direction, float toleranceDegrees) const {
    return Angle(Vec3{facing_, 0}, Vec3{direction, 0}) <= toleranceDegrees;
}

void AiState::TurnTowards(Vec2 direction) {
    // At a rate of 5 and a step of 0.02 s this closes a tenth of the gap, so the turn slows as it
    // nears the direction.
    facing_ = LerpUnclamped(facing_, direction, fighter_.StepSeconds() * speedRotate_);
    fighter_.SetAnimPlayerDirection(facing_);
}

float AiState::DistanceToDestination() const { return Distance(fighter_.BodyPosition(), destination_); }

Vec2 AiState::DirectionToDestination() const { return FlatDirection(fighter_.BodyPosition(), destination_); }

Vec2 AiState::DirectionToTarget() const { return FlatDirection(fighter_.BodyPosition(), fighter_.GetTarget()); }

void AiState::WalkStep(float distanceLeft) {
    const Vec3 position = fighter_.BodyPosition();
    const Vec3 offset = destination_ - position;
    // Below one metre the offset is not normalised, so with 0.3 m to go it walks at 0.3 of
    // speedMove_.
    const Vec3 velocity = (distanceLeft >= 1 ? Normalized(offset) : offset) * speedMove_;
    ShowPose(false, true);
    fighter_.ragdolManager->rb->Velocity(velocity);
    TurnTowards(Normalized(velocity));

    // The body moves only in physics steps; a frame without one says nothing about being stuck.
    const uint64_t physicsStep = fighter_.world().GetClock().physicsSteps;
    if (std::exchange(judgedPhysicsStep_, physicsStep) == physicsStep) return;
    const float moved = Distance(prevMovePose_, position);
    const float expected = fighter_.StepSeconds() * Length(velocity) * fighter_.checkMoveDistanceKof;
    // At 3 m/s, a step of 0.02 s and a factor of 0.5, less than 0.03 m counts as stuck. Moving the
    // destination here lets HasArrived end the walk in the usual way.
    if (moved < expected) {
        fighter_.DebugLog("NO MOVE ", moved, " / ", expected);
        destination_ = position;
    }
    prevMovePose_ = position;
}

void AiState::Halt() { fighter_.ragdolManager->rb->Velocity({}); }

void AiState::BeginCharge(float energy, float leastSeconds, float turnRate) {
    facing_ = fighter_.GetAnimationDirection();
    // Replacing the whole charge also clears the seconds held and flown by the one before.
    charge_ = {.isRunning = true, .energy = energy, .leastSeconds = leastSeconds, .turnRate = turnRate};
    fighter_.ActiveHold({});
}

void AiState::DropLostCharge() {
    // After the release only the flight time matters, so the state of the weapon no longer cancels
    // anything.
    if (!charge_.isRunning || charge_.isReleased) return;
    const WeaponAction* weapon = fighter_.GetActiveWeaponAction();
    if (!weapon || !weapon->isActiveAction) charge_.Cancel();
}

bool AiState::IsCharged() const {
    return fighter_.Energy() >= charge_.energy && charge_.seconds > charge_.leastSeconds;
}

void AiState::AimTowards(Vec2 direction) {
    facing_ = LerpUnclamped(facing_, direction, fighter_.StepSeconds() * charge_.turnRate);
    fighter_.DragHold(fighter_.DragInput(facing_));
}

void AiState::Release(float flightDistance) {
    charge_.isReleased = true;
    charge_.flownSeconds = 0;
    charge_.flightSeconds = fighter_.TimeMoveBullet(flightDistance);
    // The shot goes straight at the destination, not along facing_, which may still lag behind.
    fighter_.DeactiveHold(fighter_.DragInput(DirectionToDestination()));
}

bool AiState::HasShotArrived() {
    charge_.flownSeconds += fighter_.StepSeconds();
    return charge_.flownSeconds >= charge_.flightSeconds;
}

void AiState::TeleportToShot(bool isLogged) {
    fighter_.ActiveHold({});
    isLogged ? fighter_.ResetWeaponAction(true) : fighter_.DropWeaponCharge(true);
}

}  // namespace vf

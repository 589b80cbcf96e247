/*
 * Turns a release into a volley that the fighter's animation paces. Launch hands the energy to
 * StartShot, which locks the animation, sets its trigger and listens for "attack" events;
 * ShotAction throws a ball for each event it counts, and after the last throw the next event goes
 * to EndShotAction. The flag isActiveShots spans the whole volley and holds off presses until it
 * clears.
 */
#include "combat/weapons/energy_more_ball_action.h"

#include "combat/aim/direction_arrow.h"
#include "combat/fighters/character.h"
#include "combat/projectiles/blast_bullet.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"

namespace vf {
namespace {

constexpr const char* kAttackEvent = "attack";
/// Blended clips can each raise the same event; events this close, in game seconds, count once.
constexpr double kSameEventSeconds = 0.025;

}  // namespace

VF_DESCRIBE(EnergyMoreBallAction) {
    VF_FIELDS(countShots, shotAngle, arrowSizeRange);
    VF_OPERATIONS(StartShot, ShotAction, EndShotAction);
}

void EnergyMoreBallAction::Initialize(Fighter& owner) {
    BallWeapon::Initialize(owner);
    character->SetActionHandler(kAttackEvent, nullptr);
    isActiveShots = false;
}

void EnergyMoreBallAction::Rest() {
    BallWeapon::Rest();
    EndShotAction();
}

void EnergyMoreBallAction::ActiveHold(Vec2 position) {
    if (!isActiveShots) BallWeapon::ActiveHold(position);
}

void EnergyMoreBallAction::BeginCharge() {
    if (!currentbullet) {
        BeginFreshCharge();
        return;
    }
    // Energy, place and direction are taken from the flying ball first, because RemoveBall takes
    // it away.
    character->Energy(currentbullet->Energy());
    TeleportToBall();
    CarryOn(currentbullet->direction);
    RemoveBall();
}

void EnergyMoreBallAction::SetArrow(Vec3 position, Vec3 direction, float length, float offset) {
    directionArrow->Size(arrowSizeRange.GetValue(length));
    directionArrow->Color(arrowGradient.Evaluate(offset));
    PlaceArrow(position, direction, length);
}

void EnergyMoreBallAction::Launch() {
    StartShot(character->Energy());
    // StartShot has kept its own copy in bulletEnergy, which the later throws use.
    character->Energy(0);
}

void EnergyMoreBallAction::StartShot(float energy) {
    if (isActiveShots) return;
    isActiveShots = true;
    currentCountShots = 0;
    bulletEnergy = energy;
    isRightHand = true;
    timeAction = Time::Now();
    SetAttackHandler(&EnergyMoreBallAction::ShotAction);
    // A flinch would cut off the events that end the volley, and the weapon would never take a press again.
    character->isLockAnim = true;
    character->anim->SetTrigger("ShotsBall1");
    if (currentbullet) currentbullet->Destroy();
}

void EnergyMoreBallAction::ShotAction() {
    // After an event counted at 1.000, one at 1.020 is dropped and one at 1.030 counts; a dropped
    // event does not restart the wait.
    if (!isActiveShots || Time::Now() - timeAction <= kSameEventSeconds) return;
    timeAction = Time::Now();
    // With countShots at 5 this turns true on the fifth ball.
    const bool isLast = ++currentCountShots >= countShots;
    Pulse();

    const Node& hand = isRightHand ? *character->handRT : *character->handLT;
    isRightHand = !isRightHand;
    CreateBullet(hand.Position(), kForward, bulletEnergy);
    currentbullet->isCamera = isLast && IsCamera();
    const Quat spread = AngleAxis(Rng().Range(-shotAngle, shotAngle), kForward);
    Throw(spread * targetDirection, bulletEnergy / character->MaxEnergy());

    if (!isLast) return;
    ChaseBall();
    SetAttackHandler(&EnergyMoreBallAction::EndShotAction);
}

void EnergyMoreBallAction::EndShotAction() {
    // Rest calls this without a volley too, and then a lock set elsewhere must stay.
    if (std::exchange(isActiveShots, false)) character->isLockAnim = false;
}

void EnergyMoreBallAction::SetAttackHandler(void (EnergyMoreBallAction::*handler)()) {
    // The character keeps this handler and may outlast the weapon, hence the reference that is
    // tested before the call.
    character->SetActionHandler(kAttackEvent, [weapon = Ref<EnergyMoreBallAction>(this), handler] {
        if (weapon) (weapon.get()->*handler)();
    });
}

}  // namespace vf

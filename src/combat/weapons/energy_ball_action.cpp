/*
 * Charges one ball held at the fighter's hands and keeps its energy in step with the fighter's. A
 * press makes a ball or teleports to the one still out; Charged then copies position and energy to
 * it until the release throws it. If the ball ends while held, LoseHeldBall ends the hold.
 */
#include "combat/weapons/energy_ball_action.h"

#include "combat/fighters/character.h"
#include "combat/projectiles/blast_bullet.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/physics/rigid_body.h"

namespace vf {

VF_DESCRIBE(EnergyBallAction) { VF_OPERATIONS(ActiveChargeBullet, DeactiveChargeBullet); }

void EnergyBallAction::BeginCharge() {
    if (currentbullet) {
        CatchBall();
    } else {
        TakeNewBall();
    }
    WhenBallEnds([this] { LoseHeldBall(); });
}

void EnergyBallAction::TakeNewBall() {
    CreateBullet(character->EnergyPosition(), kForward);
    currentbullet->maxEnergy = character->MaxEnergy();
    character->Energy(currentbullet->Energy());
    Body().Velocity({});
}

void EnergyBallAction::CreateBullet(Vec3 position, Vec3 direction) {
    if (currentbullet) currentbullet->Destroy();
    SpawnBall(position, direction, character->StartEnergy());
}

void EnergyBallAction::CatchBall() {
    TeleportToBall();
    // A ball with 30 caught by a fighter with 20 is set to 50, and the fighter then takes the
    // ball's value, so Charged carries on from there.
    currentbullet->Energy(currentbullet->Energy() + character->Energy());
    character->Energy(currentbullet->Energy());
    CarryOn(currentbullet->direction);
}

void EnergyBallAction::Charged() {
    currentbullet->node().Position(character->EnergyPosition());
    currentbullet->Energy(character->Energy());
}

void EnergyBallAction::DeactiveHold(Vec2 position) {
    if (!IsHolding()) return;
    BallWeapon::DeactiveHold(position);
    // After the base call, because Launch throws with Charge() inside it.
    character->Energy(0);
}

void EnergyBallAction::Launch() {
    if (!currentbullet) {
        StopSparksAndSound();
        return;
    }
    character->anim->SetTrigger("ShotBall");
    Throw(targetDirection, Charge());
    ChaseBall();
}

void EnergyBallAction::LoseHeldBall() {
    if (!IsHolding()) return;
    DeactiveHold(input);
    character->ResetActions();
}

void EnergyBallAction::DeactiveChargeBullet() {
    DeactiveChargeEnergy();
    StopSoundCharge();
}

// Needs a ball; HasLoad() tells whether there is one.
Vec3 EnergyBallAction::LoadPosition() const { return currentbullet->node().Position(); }

Node* EnergyBallAction::ChargeCameraTarget() const { return &currentbullet->node(); }

}  // namespace vf

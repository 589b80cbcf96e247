/*
 * Walks a fighter from stick input. A hold passes through isActiveHold, ActiveHold, DragHold and
 * DeactiveHold; dragging stores the stick in targetDirection and starts the Move routine, which
 * reads it afresh at each step to animate, turn, advance and time footsteps. A physical fighter is
 * moved by its rigid body's velocity in fixed steps, another by its position once a frame.
 */
#include "combat/actions/move_action.h"

#include "combat/body/ragdol_manager.h"
#include "combat/fighters/character2.h"
#include "combat/spawning.h"
#include "core/camera/camera_manager.h"
#include "core/context/core_game_logic.h"
#include "core/sound/sound.h"
#include "core/stats/idle_parameter_data.h"
#include "core/time/time_manager.h"
#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/next_step.h"
#include "engine/system/haptics.h"

namespace vf {
namespace {

/// Stands in for the span of the speed stat on a fighter that has none.
constexpr float kPlainSpeedSpan = 5;

CameraManager* CameraSteeredBy(const Character2& fighter) {
    return fighter.isCamera ? CoreGameLogic::coreIns->GetCamera() : nullptr;
}

}  // namespace

VF_DESCRIBE(MoveAction) {
    VF_FIELDS(joystickType, speedMove, speedRotate, speedChangeSpeedMove, speedAnimOfSpeedMove, speedMoveRange);
    VF_FIELDS(timeStepCurve, forceStepRange, stepVolumeRange, stepEmisionRange);
    VF_FIELDS(footStepEffectGo, footStepEffectTr, footStepEffectPs, soundAs, stepAc);
    VF_OPERATIONS(ActiveHold, DragHold, DeactiveHold, SetMove, DeactiveMove, Step);
}

void MoveAction::Initialize(Fighter& owner) {
    // Throws std::bad_cast if the owner is another kind of fighter.
    character = &dynamic_cast<Character2&>(owner);
    isActive = isActiveAction = false;
    targetDirection = {};
}

void MoveAction::Active() {
    isActive = true;
    isActiveAction = false;
    targetDirection = {};
    if (JoyInput* joystick = character->joyInput) {
        joystick->joystickType = joystickType;
        joystick->Initialize();
    }
    BorrowCamera();
}

void MoveAction::Deactive() {
    isActive = false;
    DeactiveHold({});
    // Needed as well as DeactiveHold, which returns early when no hold is in progress: a walk can
    // also be started by SetMove alone.
    DeactiveMove();
    ReturnCamera();
}

void MoveAction::Destroy() {
    Deactive();
    MobAction::Destroy();
}

bool MoveAction::isActiveHold(Vec2 input) {
    // Remembers where the touch began, from which DragHold measures.
    if (joystickType == JoystickType::Input) startInput = input;
    return isActive && !isActiveAction;
}

void MoveAction::ActiveHold(Vec2 /*input*/) {
    if (!isActive || isActiveAction) return;
    isActiveAction = true;
    Log("Start Action ", id);
    Pulse();
    BorrowCamera();
}

void MoveAction::DragHold(Vec2 input) {
    if (!isActiveAction) return;
    const bool isPosition = joystickType == JoystickType::Input;
    // With a start of (100, 100), an input of (140, 100) and a maximum length of 80, the stick is
    // (0.5, 0). Other joystick types pass their direction unchanged.
    SetMove(isPosition ? ClampLength((input - startInput) / character->joyInput->GetMaxLenghtInput(), 1) : input);
}

void MoveAction::DeactiveHold(Vec2 /*input*/) {
    if (!isActiveAction) return;
    Pulse();
    isActiveAction = false;
    Log("End Action ", id);
    ReturnCamera();
    DeactiveMove();
}

void MoveAction::SetMove(Vec2 direction) {
    targetDirection = direction;
    // While the routine runs, a new direction is enough. A zero direction does not end it;
    // DeactiveMove does.
    if (isActive && !isMove()) walking_ = StartRoutine(Move());
}

void MoveAction::DeactiveMove() {
    walking_.Stop();
    character->IsMove(false);
    if (character->isPhysic) SetGroundVelocity({});
}

Routine MoveAction::Move() {
    character->IsMove(true);
    currenTimeStep = 0;
    while (true) {
        // Must match the wait at the end of the loop, fixed steps for a physical fighter and
        // frames for others, or the speed would be off.
        const float seconds = character->isPhysic ? TimeManager::GetFixedDeltaTime() : TimeManager::GetDeltaTime();
        // The stick may stay held through a knock-down; turning the root would swing the limp body round with it.
        if (!character->IsKnockedDown()) {
            Animate(seconds);
            // Turns before advancing, so that the step already follows the new forward.
            if (character->isFrontMove) Turn();
            Advance(seconds);
            TimeFootsteps(seconds);
        }
        co_await NextStep{character->isPhysic};
    }
}

void MoveAction::Animate(float seconds) const {
    Character2& fighter = *character;
    const float tilt = Length(targetDirection);
    // The share of the gap closed in this step: at normal speed, 6 per second over 0.02 s closes
    // 0.12 of it. Clamped, so that a long step cannot overshoot.
    const float easing = Clamp01(SpeedKof() * speedChangeSpeedMove * seconds);
    // The speed factor counts as at least 1 here, so a slowed fighter's cycles are not slowed
    // further by it.
    const float pace = SpeedMultiplierAnim(tilt) * std::max(SpeedKof(), 1.0f);
    // A fighter that keeps facing its target may walk sideways or backwards, so the stick is
    // brought into the body's own space to choose the animation.
    const Vec3 heading = fighter.isFrontMove ? kForward : Normalized(fighter.node().InverseTransformDirection(Stick()));
    fighter.SpeedMove(Lerp(fighter.SpeedMove(), SpeedAnim(tilt), easing));
    fighter.SpeedMoveMultiplier(Lerp(fighter.SpeedMoveMultiplier(), pace, easing));
    fighter.AnimationDirection(Lerp(fighter.AnimationDirection(), heading, easing));
}

void MoveAction::Turn() const {
    Node& body = character->node();
    const Node* player = CoreGameLogic::coreIns->GetPlayerTransform();
    // A share of the angle that remains, so the turn slows as it closes: 90 degrees off, with
    // speedRotate 5, 0.02 s and speed 1, turns 9 degrees.
    const float degrees = Angle(Stick(), body.Forward()) * Time::Delta() * speedRotate * SpeedKof();
    body.Rotation(RotateTowards(body.Rotation(), LookRotation(Stick(), player ? player->Up() : kUp), degrees));
}

void MoveAction::Advance(float seconds) const {
    Node& body = character->node();
    // Facing forward, it goes where the body points and so walks a curve until the turn is done;
    // otherwise it follows the stick directly.
    const Vec3 direction = character->isFrontMove ? body.Forward() : Normalized(Stick());
    const Vec3 velocity = direction * Length(targetDirection) * speedMove * SpeedKof();
    if (character->isPhysic) {
        SetGroundVelocity(velocity);
    } else {
        body.Position(body.Position() + velocity * seconds);
    }
}

void MoveAction::SetGroundVelocity(Vec3 velocity) const {
    RigidBody& body = *character->ragdolManager->rb;
    // Keeps the vertical part, so that walking or stopping does not interrupt a fall.
    body.Velocity({velocity.x, body.Velocity().y, velocity.z});
}

void MoveAction::TimeFootsteps(float seconds) {
    const float tilt = Length(targetDirection);
    const float pace = SpeedMultiplierAnim(tilt) * SpeedKof();
    // Time is scaled by pace: with speedMove 4, cycles drawn for 2, full stick and speed 1, the
    // pace is 2, so a curve value of 0.5 means a step about every 0.25 s.
    if (currenTimeStep * pace < timeStepCurve.Evaluate(SpeedAnim(tilt))) {
        currenTimeStep += seconds;
        return;
    }
    currenTimeStep = 0;
    // The timer has been reset even in a fall, so no overdue step sounds on landing.
    if (!character->IsFall()) Step(tilt * forceStepRange.GetValue(SpeedKofClamp()));
}

void MoveAction::Step(float strength) {
    if (!character->isFeedback) return;
    if (soundAs && stepAc) {
        soundAs->volume = stepVolumeRange.GetValue(strength);
        Sound::Play(soundAs, stepAc);
    }
    if (footStepEffectGo) {
        SpawnEffect(footStepEffectGo, GetFootPosition(), character->node().Forward());
    } else if (footStepEffectPs) {
        // An effect without bursts keeps its own settings and is still moved and played.
        if (auto& bursts = footStepEffectPs->bursts; !bursts.empty())
            bursts[0].count = stepEmisionRange.GetValue(strength);
        footStepEffectTr->Position(GetFootPosition());
        footStepEffectPs->Play();
    }
}

Vec3 MoveAction::GetFootPosition() const {
    // Without both feet the position falls back to the origin.
    if (!character->footLT || !character->footRT) return {};
    const Vec3 left = character->footLT->Position();
    const Vec3 right = character->footRT->Position();
    return left.y < right.y ? left : right;
}

float MoveAction::SpeedKof() const { return character->Speed(); }

float MoveAction::SpeedKofClamp() const {
    const IdleParameterData* stat = character->speedPD;
    if (!stat) return (1 - SpeedKof()) / kPlainSpeedSpan;
    // A stat that starts at 10, may reach 30 and stands at 15 gives 0.25.
    return InverseLerp(static_cast<float>(stat->StartValue()), static_cast<float>(stat->MaxValue()),
                       static_cast<float>(stat->Value()));
}

void MoveAction::Pulse() const {
    if (character->isFeedback) Haptics::Play(HapticPreset::Light);
}

void MoveAction::BorrowCamera() {
    if (CameraManager* camera = CameraSteeredBy(*character)) {
        isPrevCameraPhysic = std::exchange(camera->isPhysicTime, character->isPhysic);
    }
}

void MoveAction::ReturnCamera() const {
    if (CameraManager* camera = CameraSteeredBy(*character)) camera->isPhysicTime = isPrevCameraPhysic;
}

}  // namespace vf

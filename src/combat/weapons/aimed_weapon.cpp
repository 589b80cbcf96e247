/*
 * Turns a drag into an aim and eases the fighter's pose towards it. AimAt converts pixels to a
 * direction and SetTargetDirection stores it as the goal, which a single routine approaches frame
 * by frame, calling AimMoved after each move. Initialize has to run first, since nearly everything
 * else reads character. Switching on and switching off both pass through Rest and ReturnCamera, so
 * a weapon starts from a neutral pose and leaves one behind.
 */
#include "combat/weapons/aimed_weapon.h"

#include "combat/body/ragdol_manager.h"
#include "combat/fighters/character.h"
#include "combat/health/mob_parameter.h"
#include "core/context/core_game_logic.h"
#include "core/time/time_manager.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/physics/rigid_body.h"

namespace vf {

VF_DESCRIBE(AimedWeapon) {
    VF_FIELDS(shakeCameraMin, shakeCameraMax, shakeCameraCurve, speedFollowTargetDirection);
    VF_OPERATIONS(SetTargetDirection, DeactiveFollowTargetDirection, SetAnimPlayerDirection);
}

void AimedWeapon::Initialize(Fighter& owner) {
    character = &dynamic_cast<Character&>(owner);
    character->SetActionHandler(id, nullptr);
    isActive = false;
    isActiveAction = false;
    targetDirection = {};
}

void AimedWeapon::Active() {
    isActive = true;
    isActiveAction = false;
    targetDirection = {};
    Rest();
    ReturnCamera();
}

void AimedWeapon::Deactive() {
    isActive = false;
    // A weapon that is replaced before the fighter has initialised it has nothing to undo.
    if (!character) return;
    Rest();
    ReturnCamera();
    FightCamera().RestoreTime();
    ReleaseBody();
}

void AimedWeapon::Destroy() {
    Deactive();
    WeaponAction::Destroy();
}

void AimedWeapon::Rest() {
    // The routine has to stop before the pose is zeroed, or its next frame would write the old aim
    // back.
    DeactiveFollowTargetDirection();
    SetAnimPlayerDirection({});
}

bool AimedWeapon::IsFeedback() const { return character->isFeedback; }

bool AimedWeapon::IsCamera() const { return character->isCamera; }

bool AimedWeapon::NotePress(Vec2 position) {
    // Both points are set even when the answer is false, and a drag then starts at zero length.
    startInput = input = position;
    return IsReady();
}

void AimedWeapon::AimAt(Vec2 position) {
    input = position;
    // With a full drag of 200 pixels, moving 100 to the right gives (0.5, 0), and moving 300 is
    // clamped to (1, 0).
    SetTargetDirection({ClampLength((input - startInput) / character->FullAimDrag(), 1), 0});
}

void AimedWeapon::SetTargetDirection(Vec3 direction) {
    nextTargetDirection = direction;
    // A running routine picks up the new goal by itself; starting another would move the aim twice
    // a frame.
    if (!isFollowTargetDirection()) aiming_ = StartRoutine(FollowTargetDirection());
}

Routine AimedWeapon::FollowTargetDirection() {
    while (isActive) {
        // At speed 15 a frame of 0.02 seconds gives a step of 0.3, which closes 30% of the
        // remaining gap.
        const float step = TimeManager::GetDeltaTime() * speedFollowTargetDirection;
        targetDirection = LerpUnclamped(targetDirection, nextTargetDirection, step);
        SetAnimPlayerDirection(targetDirection);
        AimMoved();
        co_await NextFrame{};
    }
}

void AimedWeapon::SetAnimPlayerDirection(Vec3 direction) {
    character->anim->SetFloat("DirH", direction.x);
    character->anim->SetFloat("DirV", direction.y);
}

WeaponAction* AimedWeapon::SwitchToPair() {
    WeaponAction* pair = character->GetWeaponAction(idPairWeaponAction);
    if (!pair) return nullptr;
    // Off before on: Deactive resets the pose and camera and may release the body, which would
    // undo the pair's own setup if it ran second.
    Deactive();
    character->ActiveAction(pair->id);
    return pair;
}

WeaponCamera AimedWeapon::PlayerCamera() const {
    return WeaponCamera(IsCamera() ? CoreGameLogic::coreIns->GetCamera() : nullptr);
}

WeaponCamera AimedWeapon::FightCamera() const {
    // IsCamera is tested first, so coreIns is read only for a fighter that has the camera.
    return IsCamera() && CoreGameLogic::coreIns->GetIsGame() ? PlayerCamera() : WeaponCamera(nullptr);
}

void AimedWeapon::ReturnCamera() const {
    FightCamera().Follow(CameraTarget(), true);
    FightCamera().StopShake();
}

void AimedWeapon::Pulse(HapticPreset preset) const {
    if (IsFeedback()) Haptics::Play(preset);
}

void AimedWeapon::SetPose(std::string_view name, bool isOn) const { character->anim->SetBool(name, isOn); }

RigidBody& AimedWeapon::Body() const { return *character->ragdolManager->rb; }

void AimedWeapon::ReleaseBody() const {
    const MobParameter& health = *character->mobParameter;
    if (health.isLive() && !health.isRagdol() && !health.isUnconscious) Body().IsKinematic(false);
}

Node* AimedWeapon::CameraTarget() const { return character->mobParameter->camTargetT; }

float AimedWeapon::Power() const { return static_cast<float>(character->Power()); }

}  // namespace vf

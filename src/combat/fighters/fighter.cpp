/*
 * Keeps the body, the animator and the listeners in step as a fighter's health, energy and stance
 * change. Health is held twice, in _live and in mobParameter: UpdateLive reads the body's value
 * and sends it through Live, which clamps it, writes it back and raises OnLiveHandler. Energy is
 * clamped and announced in the same way but is not passed to the body. InitializeBody and Dead set
 * the same things, face, ragdoll and grey tint, for the two ends of a life.
 */
#include "combat/fighters/fighter.h"

#include "combat/body/hair.h"
#include "combat/body/ragdol_manager.h"
#include "combat/health/mob_parameter.h"
#include "core/camera/camera_manager.h"
#include "core/context/core_game_logic.h"
#include "core/input/joy_input.h"
#include "core/shop/shop_parameter_data.h"
#include "core/stats/idle_parameter_data.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/describe.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/system/haptics.h"
#include "ui/hud/live_vignette.h"

namespace vf {
namespace {

constexpr float kLockedFill = 0.9f;
constexpr float kStrongestVignette = 0.3f;
constexpr float kFramesToSettle = 5;

// A maximum of zero or less gives 0, so listeners never receive the result of a division by zero.
float Fraction(float part, float whole) { return whole > 0 ? part / whole : 0; }

}  // namespace

VF_DESCRIBE(Fighter) {
    VF_FIELDS(parameter, anim, joyInput, liveVignette, isFeedback, isCamera, isLockAnim);
    VF_FIELDS(actionParentT, defaultMobActions);
    VF_FIELDS(_maxLive, _energy, _maxEnergy, OnLiveHandler, OnEnergyHandler, powerPD, powerProgressCount);
    VF_FIELDS(headT, handLT, handRT, footLT, footRT, energyPositions);
    VF_FIELDS(lockColor, meshsGo, isMuscle, bodySMR, muscleId, MuscleRange, hairParent, hair, hatGo, auraParent,
              auraGo);
    VF_FIELDS(teleportInEffectGo, teleportOutEffectGo, superModeAc, superModeStates);

    VF_OPERATIONS(Initialize, InitializeParameters, Dead, Destroy, SetImpact, EndImpact, ImpactDamage, SetPosition);
    VF_OPERATIONS(EquipAction, DeEquipAction, InitializeActions, ActiveActions, DeactiveActions, ActiveAction,
                  DeactiveAction, ActiveActionHandler);
    VF_OPERATIONS(UpdateLive, SetAnimPlayerForce);
    VF_OPERATIONS(SetHair, SetHairMaterial, SetActiveHat, SetAura, SetFaceEmotion, SetPrevFace);
    VF_OPERATIONS(UpdatePowerActiveAction, UpdatePowerAction, EndUpdatePowerAction);
    VF_OPERATIONS(ActiveSuperModeState, DeactiveSuperMode, ActiveSuperModeAction, EndActiveSuperModeAction);
    // Passes no callback, which leaves one stored by an earlier call in place.
    type.Operation("ActiveSuperMode", [](Fighter& fighter) { fighter.ActiveSuperMode(nullptr); });
    // The lambdas pick the setter, since the getter shares its name.
    type.Operation<float>("Live", [](Fighter& fighter, float value) { fighter.Live(value); });
    type.Operation<float>("Energy", [](Fighter& fighter, float value) { fighter.Energy(value); });
    type.Operation<float>("Muscle", [](Fighter& fighter, float value) { fighter.Muscle(value); });
    type.Operation<bool, void>("IsLook", &Self::IsLook);
    type.Operation<bool, void>("IsMove", &Self::IsMove);
}

void Fighter::InitializeBody() {
    // Runs before isUnlockProgress is asked below, so the lock colour is chosen from the parameter
    // as this call leaves it.
    if (parameter) parameter->GetSave();
    mobParameter->isUnconscious = false;
    ragdolManager->ActiveRagdol(false);
    ragdolManager->currentBlend = 1;
    SetFaceEmotion(TypeFace::Default);
    if (!meshsGo.empty() && !meshsGo.front()->IsActiveSelf()) StartRoutine(ShowMeshesSoon());

    mobParameter->StartUp();
    mobParameter->SetIntensityGrayColor(0);
    // A fighter without a parameter counts as unlocked and gets no fill.
    const bool isLocked = parameter && !parameter->isUnlockProgress();
    mobParameter->SetFillColor(isLocked ? lockColor : Color{});
    mobParameter->SetIntensityFillColor(isLocked ? kLockedFill : 0);
}

// The wait is worked out once, from the frame time at the start: at 60 frames a second it is 5 /
// 60, about 0.08 seconds.
Routine Fighter::ShowMeshesSoon() {
    co_await Seconds{kFramesToSettle * Time::Delta()};
    for (const auto& mesh : meshsGo) mesh->SetActive(true);
}

void Fighter::Dead() {
    DeactiveActions(TypeAction::None);
    SetAura(nullptr);
    SetFaceEmotion(TypeFace::Dead);
    mobParameter->SetIntensityGrayColor(1);
    mobParameter->isRagdol(true);
}

// Callbacks may capture other objects, so they are dropped here instead of being kept by a
// destroyed fighter.
void Fighter::Destroyed() {
    actionHandlers.clear();
    OnLiveHandler.RemoveAll();
    OnEnergyHandler.RemoveAll();
    OnEndActiveSuperModeHandler = nullptr;
}

void Fighter::SetImpact(float /*type*/) {
    if (!isLockAnim) anim->Play("Impact");
}

void Fighter::ImpactDamage() {
    const CoreGameLogic* scene = CoreGameLogic::coreIns;
    if (!scene || !scene->GetIsGame()) return;
    Haptics::Play(HapticPreset::Light);
    if (CameraManager* camera = scene->GetCamera()) camera->Impact();
    if (liveVignette) liveVignette->Impact();
}

// An empty list falls back to the fighter's own position, so no mean of nothing is asked for.
Vec3 Fighter::EnergyPosition() const {
    return energyPositions.empty() ? node().Position() : CameraManager::Average(energyPositions);
}

void Fighter::Live(float value) {
    // Clamping comes first so that the field, the body and the listeners agree. With a maximum of
    // 100, a value of 150 is stored and passed on as 100, and listeners get 1.
    _live = Clamp(value, 0, MaxLive());
    mobParameter->live(_live);
    OnLiveHandler.Invoke(Fraction(_live, MaxLive()));
}

void Fighter::UpdateLive() {
    Live(mobParameter->live());
    if (!liveVignette) return;
    // Zero health is left out, so the vignette clears on death, and the two tests together keep
    // the divisor positive. With a critical health of 40 and 10 left, the value is (1 - 10 / 40) *
    // 0.3 = 0.225.
    const bool isCritical = _live > 0 && _live < CriticalLive();
    liveVignette->SetValue(isCritical ? (1 - _live / CriticalLive()) * kStrongestVignette : 0);
}

void Fighter::Energy(float value) {
    _energy = Clamp(value, 0, MaxEnergy());
    OnEnergyHandler.Invoke(EnergyFraction());
}

float Fighter::EnergyFraction() const { return Fraction(_energy, MaxEnergy()); }

// The value is a percentage: 200 gives 2. Without the parameter the strength is normal.
double Fighter::Power() const { return powerPD ? powerPD->Value() / 100 : 1; }

void Fighter::IsLook(bool isLook) {
    _isLook = isLook;
    anim->SetBool("isLook", isLook);
}

void Fighter::IsMove(bool isMove) {
    _isMove = isMove;
    anim->SetBool("isMove", isMove);
}

void Fighter::SetAnimPlayerForce(float force) { anim->SetFloat("Force", force); }

}  // namespace vf

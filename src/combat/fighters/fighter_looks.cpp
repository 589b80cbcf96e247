// Fighter: muscle, hair, aura and face, and the show of a level-up and of super mode.

#include "combat/body/hair.h"
#include "combat/fighters/fighter.h"
#include "combat/health/mob_parameter.h"
#include "combat/spawning.h"
#include "core/context/core_ui_manager.h"
#include "core/stats/idle_parameter_data.h"
#include "core/time/time_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/system/haptics.h"

namespace vf {
namespace {

// Blend shape weights run to 100 while MuscleRange works in fractions: a blend of 0.4 is written
// as a weight of 40.
constexpr float kFullBlendWeight = 100;
// Added to raise the flash above the main bone, and subtracted to lower the level-up effect below
// the node.
constexpr Vec3 kEffectLift{0, 0.5f, 0};

}  // namespace

float Fighter::Muscle() const {
    // Undoes the setter: the weight is turned back into a blend, then the blend into a place
    // within MuscleRange. Nothing is cached, so the mesh itself is the record.
    return isMuscle ? MuscleRange.GetInverseValue(bodySMR->BlendShapeWeight(muscleId) / kFullBlendWeight) : 0;
}

void Fighter::Muscle(float muscle) {
    if (!isMuscle) return;
    // The mesh and its material receive the same blend, so the shading matches the shape.
    const float blend = MuscleRange.GetValue(muscle);
    bodySMR->BlendShapeWeight(muscleId, blend * kFullBlendWeight);
    bodySMR->OwnMaterial().SetFloat("_IntensityMuscle", blend);
}

int Fighter::RoundedPowerLevel() const {
    const int level = powerPD->Level();
    // With 5 levels to a growth, level 17 counts as 15, and level 3 would be 0 but is raised to 1.
    // A count below 1 turns grouping off and also keeps zero out of the modulo.
    return powerProgressCount < 1 ? level : std::max(1, level - level % powerProgressCount);
}

// The share of the whole growth reached at the rounded level: from a start of 100 to a maximum of
// 300, a value of 200 gives 0.5. When start and maximum are equal, it is 0.
float Fighter::MuscleOfPower() const {
    if (!powerPD) return 0;
    const double span = powerPD->MaxValue() - powerPD->StartValue();
    const double gained = powerPD->GetValue(RoundedPowerLevel()) - powerPD->StartValue();
    return span == 0 ? 0 : static_cast<float>(gained / span);
}

void Fighter::SetHair(const Hair* original) {
    if (hair) {
        // The renderer leaves the body's list before its node is destroyed, so the list keeps no
        // entry for the old hair.
        std::erase(mobParameter->meshRenderers, hair->mr.get());
        hair->node().Destroy();
        hair = nullptr;
    }
    SetActiveHat(original == nullptr);
    if (original) {
        hair = Instantiate(original, hairParent.get());
        hair->LocalPosition({});
        mobParameter->meshRenderers.push_back(hair->mr);
    }
    // Comes last, once the list of renderers matches the hair now worn.
    mobParameter->GetMaterial();
}

void Fighter::SetHairMaterial(Material* material) {
    if (hair) hair->Material(material);
    mobParameter->GetMaterial();
}

void Fighter::SetActiveHat(bool isOn) {
    if (IsHat()) hatGo->SetActive(isOn);
}

void Fighter::SetAura(const Node* original) {
    if (auraGo) auraGo->Destroy();
    auraGo = original ? Instantiate(original, auraParent) : nullptr;
}

void Fighter::SetFaceEmotion(TypeFace emotion) {
    // Remembered even when there is no face to show it, because SetPrevFace reads it back.
    bufTypeFace = emotion;
    SetPrevFace();
}

void Fighter::SetPrevFace() {
    if (face) face->SetFace(bufTypeFace);
}

void Fighter::ActiveColorAnim(float time, Color color) { StartFlash({color, time, LevelUpFlash().effect}); }

void Fighter::StartFlash(const Flash& flash) {
    // A second flash is dropped, not queued, since two routines would overwrite each other's fill
    // on the same body.
    if (!isColorAnim()) colorAnim_ = StartRoutine(ColorAnim(flash));
}

// Takes the flash by value: the routine outlives the call that starts it, and a reference to the
// caller's temporary would dangle after the first wait.
Routine Fighter::ColorAnim(Flash flash) {
    mobParameter->SetFillColor(flash.color);
    SpawnEffect(flash.effect, mobParameter->MainBonePosition() + kEffectLift, node().Up());
    for (float elapsed = 0; elapsed <= flash.seconds;) {
        elapsed += TimeManager::GetDeltaTime();
        // Fades in a straight line: 0.125 seconds into a flash of 0.5, the intensity is 0.75. The
        // clamp catches the last step, which overshoots.
        mobParameter->SetIntensityFillColor(Clamp01(1 - elapsed / flash.seconds));
        co_await NextFrame{};
    }
    mobParameter->SetIntensityFillColor(0);
}

void Fighter::LockInterface(bool isLocked) {
    if (CoreUIManager::coreIns) CoreUIManager::coreIns->IsActiveLockAction(isLocked);
}

void Fighter::PlayPowerLevelUp(bool completed, const Node* effect) {
    Log("Update Power ", completed, "  MUSCLE POWER ", MuscleOfPower());
    // Stays locked until the animation raises EndUpdatePowerAction.
    LockInterface(true);
    anim->SetTrigger(completed ? "LevelUp_MP" : "LevelUp_P");
    if (!completed) SpawnEffect(effect, node().Position() - kEffectLift, node().Up());
}

void Fighter::UpdatePowerActiveAction() { StartFlash(LevelUpFlash()); }

void Fighter::UpdatePowerAction() {
    if (powerPD) Muscle(MuscleOfPower());
}

void Fighter::EndUpdatePowerAction() {
    Log("End Update Power Animation");
    LockInterface(false);
}

void Fighter::ActiveSuperModeState(int level) {
    // The loop does not stop at a match, so of several states with one level the last wins. A
    // level without a state leaves the look alone.
    for (const SuperModeState& state : superModeStates) {
        if (state.lvl != level) continue;
        // Hair goes on before its material, which is applied to the hair being worn. A state
        // without hair takes the current one off.
        SetHair(state.hair);
        if (state.hair && state.hairMaterial) SetHairMaterial(state.hairMaterial);
        SetAura(state.auraGo);
    }
}

void Fighter::ActiveSuperMode(std::function<void()> callback) {
    LockInterface(true);
    isLockAnim = true;
    // Stored before the trigger, because the animation's event is what runs it.
    if (callback) OnEndActiveSuperModeHandler = std::move(callback);
    anim->SetTrigger("ActiveSM");
}

void Fighter::ActiveSuperModeAction() {
    AnnounceSuperMode();
    // The slot is emptied before the call, so the callback runs once and may itself store a new
    // one through ActiveSuperMode.
    if (const auto callback = std::exchange(OnEndActiveSuperModeHandler, nullptr)) callback();
}

// Releases both locks taken by ActiveSuperMode. Until this event arrives, hits do not play the
// impact animation over the transformation.
void Fighter::EndActiveSuperModeAction() {
    LockInterface(false);
    isLockAnim = false;
}

void Fighter::DeactiveSuperMode() { AnnounceSuperMode(); }

void Fighter::AnnounceSuperMode() {
    StartFlash(LevelUpFlash());
    if (superModeAc) mobParameter->PlaySound(superModeAc);
    Haptics::Play(HapticPreset::Medium);
}

}  // namespace vf

/*
 * Keeps the health value and turns its changes into events, sounds, effects and the bar above the
 * body. Damage goes through TakeHit to the `live` setter, which alone decides that a body has
 * died, so a direct change of the value kills by the same path as a hit. The other methods read or
 * change the bones through `aimMarkers`, where they pass over empty entries.
 */
#include "combat/health/mob_parameter.h"

#include "combat/body/bone.h"
#include "combat/health/aim_marker.h"
#include "combat/spawning.h"
#include "core/sound/sound.h"
#include "core/time/time_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/spherify.h"
#include "ui/hud/live_parameter_ui.h"

namespace vf {
namespace {

constexpr float kDeathTimeScale = 0.1f;

RigidBody* BoneBodyOf(const AimMarker* marker) { return marker && marker->bone ? marker->bone->boneRb.get() : nullptr; }

bool IsAudible(const AudioSource* source) { return source && source->node().IsActive(); }

/// A cry is left to finish: an explosion hits a dozen bones at once.
void PlayIfSilent(AudioSource* source, const std::vector<Ref<AudioClip>>& clips) {
    if (IsAudible(source) && !source->IsPlaying()) Sound::Play(source, clips);
}

}  // namespace

VF_DESCRIBE(MobParameter) {
    // Bound to the setter, so a value written through the description is clamped too and, once the
    // body is in the scene, can kill it.
    type.Property("live", &Self::live, &Self::live);
    VF_FIELDS(maxLive, liveParameterUi, camTargetT, aimMarkers, isArmor, isSlowMoOnDead, isElement);
    VF_FIELDS(onDamage, onTypeDamage, onDead, onRagdol);
    VF_FIELDS(damageForce, velocityDamage, damage, isDamage);
    VF_FIELDS(impactGo, deadPs, isCreateDeadEffect, isSpawnDeadEffect);
    VF_FIELDS(meshRenderers, skinnedMeshRenderers, isInstanceMaterial, isImpactDamage, impactColor, impactTime);
    VF_FIELDS(isOutline, outlineWigth, defaultOutlineWigth, selectOutlineColor, defaultOutlineColor);
    VF_FIELDS(isSilhouette, silhouetteColor);
    VF_FIELDS(spherifyDeformer, minusSpherifyFactor, isLock, isRandomFly, onSpherifyFactor);
    VF_FIELDS(velocityFlyMin, velocityFlyMax, timeFlyMin, timeFlyMax, smokePoofPs, smokePoofFlyPs, smokePoofFlyT);
    VF_FIELDS(minusDisolveFactor, onDisolveFactor);
    VF_FIELDS(soundAs, damageAc, deadAc, impactAs, impactAc, impactDeadAc);

    type.Operation<float>("Damage", &Self::Damage);
    type.Operation<bool>("isRagdol", [](Self& self, bool value) { self.isRagdol(value); });
    type.Operation<bool>("isSelect", [](Self& self, bool value) { self.isSelect(value); });
    type.Operation<float>("disolveFactor", [](Self& self, float value) { self.disolveFactor(value); });
    VF_OPERATIONS(StartUp, SetLayer, UnfollowAimMakers, GetMaterial, ImpactColor);
    VF_OPERATIONS(SetFillColor, SetIntensityFillColor, SetIntensityGrayColor, SetSilhouetteColor);
    VF_OPERATIONS(ActiveDeformer, SetSpherifyFactor, AddSpherifyFactor, ActiveRandomFly, AddDisolveFactor);
    VF_OPERATIONS(SoundDamage, SoundImpact, SoundDead, SoundImpactDead, PlaySound);
}

void MobParameter::StartUp() {
    // Both follow the current value, so the next change is compared with it and the bar counts it
    // as full.
    bufLive_ = maxLive = live_;
    // Has to come before the highlight and the silhouette, which write to the materials collected
    // here.
    GetMaterial();
    isSelect(false);
    if (isSilhouette) SetSilhouetteColor(silhouetteColor);
}

void MobParameter::live(float value) {
    // Damage beyond what is left stops at 0: 5 less 8 gives 0, not -3.
    live_ = std::max(value, 0.0f);
    // Noted before the death event, whose listeners may set the value again.
    const bool wasAlive = std::exchange(bufLive_, live_) > 0;
    // Before Created has run the value is merely stored, with no bar and no death.
    if (!isInScene_) return;
    if (liveParameterUi) liveParameterUi->SetPArameter(live_, maxLive);
    if (wasAlive && !isLive()) Die();
}

void MobParameter::Damage(float amount, float type) { TakeHit(amount, type); }

void MobParameter::Damage(float amount) { TakeHit(amount, std::nullopt); }

void MobParameter::TakeHit(float amount, std::optional<float> type) {
    // A body that is already dead may still cry, but raises no events and does not flash.
    if (!isLive()) {
        SoundDamage();
        return;
    }
    if (liveParameterUi) liveParameterUi->Active();
    live(live_ - amount);
    // Asked anew, because a listener of `onDead` may have given the body health again inside the
    // setter; it then cries as if hurt.
    if (isLive()) {
        SoundDamage();
    } else {
        SoundDead();
    }
    SoundImpact();
    onDamage.Invoke();
    // Tests whether a type was given, not its value: 0 is a real type and must still be sent.
    if (type) onTypeDamage.Invoke(*type);
    if (isImpactDamage) ImpactColor();
}

void MobParameter::Die() {
    onDead.Invoke();
    if (isSlowMoOnDead && TimeManager::ins) TimeManager::ins->SetSlowMo(kDeathTimeScale);
    ShowDeadEffect();
    if (liveParameterUi) {
        // The setter drew the bar before `onDead`; it is drawn again in case a listener changed
        // the value.
        liveParameterUi->SetPArameter(live_, maxLive);
        liveParameterUi->Deactive();
    }
}

void MobParameter::ShowDeadEffect() {
    if (!deadPs) return;
    if (isCreateDeadEffect) {
        // A spawned effect takes its position and direction from the target point, or from the
        // body's own node if there is none.
        const Node& place = camTargetT ? *camTargetT : node();
        SpawnEffect(&deadPs->node(), place.Position(), place.Forward(), isSpawnDeadEffect);
    } else {
        deadPs->Play();
    }
}

void MobParameter::isRagdol(bool isRagdol) {
    // Stored before the event, so listeners that ask the body already get the new value.
    isRagdol_ = isRagdol;
    onRagdol.Invoke(isRagdol);
}

RigidBody* MobParameter::MainBone() const { return aimMarkers.empty() ? nullptr : BoneBodyOf(aimMarkers.front()); }

Vec3 MobParameter::MainBonePosition() const {
    return !aimMarkers.empty() && aimMarkers.front() ? aimMarkers.front()->BonePosition() : node().Position();
}

float MobParameter::GetMass() const {
    // Bones without a rigid body add nothing, so the sum can be 0.
    float mass = 0;
    for (const AimMarker* marker : aimMarkers) {
        if (const RigidBody* bone = BoneBodyOf(marker)) mass += bone->Mass();
    }
    return mass;
}

Vec3 MobParameter::GetAveragePosition() const {
    Vec3 sum;
    float count = 0;
    for (const AimMarker* marker : aimMarkers) {
        if (!marker) continue;
        sum += marker->BonePosition();
        ++count;
    }
    // A plain mean in which heavy bones count no more than light ones. Without markers the node's
    // position stands in, which also avoids dividing by zero.
    return count > 0 ? sum / count : node().Position();
}

void MobParameter::SetLayer(std::string_view name) {
    for (const AimMarker* marker : aimMarkers) {
        if (marker) marker->node().SetLayer(name);
    }
}

bool MobParameter::GetFollowAimMaker() const { return !GetFollowAimMakers().empty(); }

std::vector<AimMarker*> MobParameter::GetFollowAimMakers() const {
    std::vector<AimMarker*> attached;
    for (AimMarker* marker : aimMarkers) {
        if (marker && !marker->fixedJoints.empty()) attached.push_back(marker);
    }
    return attached;
}

void MobParameter::UnfollowAimMakers() {
    for (AimMarker* marker : GetFollowAimMakers()) {
        // The marker's list is emptied before its joints let go, so from then on the marker no
        // longer counts as held.
        for (FixedJoint* joint : std::exchange(marker->fixedJoints, {})) {
            if (joint) joint->ConnectedBody(nullptr);
        }
        marker->isFollow = false;
    }
}

void MobParameter::SoundDamage() { PlayIfSilent(soundAs, damageAc); }

void MobParameter::SoundImpact() { PlayIfSilent(impactAs, impactAc); }

// Unlike the cry of pain, this does not wait for silence, so a cry still playing cannot suppress
// it.
void MobParameter::SoundDead() { PlaySound(deadAc); }

void MobParameter::SoundImpactDead() {
    if (IsAudible(impactAs) && impactDeadAc) Sound::Play(impactAs, impactDeadAc);
}

void MobParameter::PlaySound(AudioClip* clip) {
    if (IsAudible(soundAs) && clip) Sound::Play(soundAs, clip);
}

}  // namespace vf

// MobParameter: blowing a body up like a balloon, and letting it go.

#include "combat/health/mob_parameter.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/spherify.h"
#include "engine/system/haptics.h"

namespace vf {
namespace {

Vec3 AnyUpwardDirection() {
    // Brought to length 1, so that the speed drawn by the caller alone decides how fast the body
    // flies.
    return Normalized(Vec3{Rng().Range(-1.0f, 1.0f), Rng().Value(), Rng().Range(-1.0f, 1.0f)});
}

}  // namespace

void MobParameter::ActiveDeformer(bool isOn) {
    isActiveDeformer = isOn;
    if (!spherifyDeformer) return;
    spherifyDeformer->SetEnabled(isOn);
    if (isOn) spherifyDeformer->factor = 0;
}

void MobParameter::SetSpherifyFactor(float factor) {
    if (!spherifyDeformer) return;
    // Stored as given, without the limit of 1, and never starts a flight; AddSpherifyFactor does
    // both.
    spherifyDeformer->factor = factor;
    onSpherifyFactor.Invoke(factor);
    StartDeflating();
}

void MobParameter::AddSpherifyFactor(float amount) {
    if (!spherifyDeformer) return;
    const float factor = spherifyDeformer->factor + amount;
    spherifyDeformer->factor = std::min(factor, 1.0f);
    // The unlimited sum is tested: 0.5 plus 0.3 reports 0.8, while 0.9 plus 0.3 stores 1 and
    // reports nothing here.
    if (factor <= 1) onSpherifyFactor.Invoke(factor);
    // Must precede the flight, whose loop ends at once unless the deflating routine is running.
    StartDeflating();
    if (factor >= 1 && !isRandomFly && MayFly()) ActiveRandomFly();
}

void MobParameter::StartDeflating() {
    // One routine is enough, since it rereads the factor each frame and so takes in whatever is
    // added meanwhile.
    if (spherifyDeformer->factor > 0 && !deflating_.IsRunning()) deflating_ = StartRoutine(Deflate());
}

Routine MobParameter::Deflate() {
    while (spherifyDeformer->factor > 0) {
        co_await NextFrame{};
        // At 0.25 per second and normal speed, a full body is flat after about 4 seconds.
        const float loss = minusSpherifyFactor * Time::Delta() * Time::Scale();
        spherifyDeformer->factor = std::max(spherifyDeformer->factor - loss, 0.0f);
        onSpherifyFactor.Invoke(spherifyDeformer->factor);
    }
}

void MobParameter::ActiveRandomFly() {
    Haptics::Play(HapticPreset::Medium);
    if (smokePoofPs) smokePoofPs->Play();
    StartRoutine(RandomFly());
}

Routine MobParameter::RandomFly() {
    // Keeps AddSpherifyFactor from starting a second flight during this one.
    isRandomFly = true;
    float clock = 0;
    float nextTurn = timeFlyMin;
    Vec3 velocity = kUp * Rng().Range(velocityFlyMin, velocityFlyMax);
    if (smokePoofFlyPs) smokePoofFlyPs->Play();
    if (MayFly()) isRagdol(true);

    // The flight ends when the air is gone, the body is locked or held by a joint, or the flag is
    // cleared from outside.
    while (isRandomFly && deflating_.IsRunning() && MayFly()) {
        clock += Time::Delta() * Time::Scale();
        if (clock >= nextTurn) {
            clock = 0;
            nextTurn = Rng().Range(timeFlyMin, timeFlyMax);
            velocity = AnyUpwardDirection();
            velocity *= Rng().Range(velocityFlyMin, velocityFlyMax);
        }
        // Set again each frame, so gravity and collisions do not wear the speed down between
        // turns.
        if (RigidBody* bone = MainBone()) bone->Velocity(velocity);
        if (smokePoofFlyT) smokePoofFlyT->Forward(-velocity);
        co_await NextFrame{};
    }

    if (smokePoofFlyPs) smokePoofFlyPs->Stop();
    if (RigidBody* bone = MainBone()) bone->Velocity({});
    // Clearing the flag lets the knock-down begin its countdown to standing up.
    isRagdol(false);
    isRandomFly = false;
}

}  // namespace vf

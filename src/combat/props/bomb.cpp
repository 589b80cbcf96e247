/*
 * Burns a blinking fuse, shows a flash and then explodes, removing the node. ActiveTimer starts
 * the Timer routine, which ends in Explosion; SetScale drives a separate swelling routine.
 */
#include "combat/props/bomb.h"

#include "combat/health/explosion.h"
#include "combat/health/mob_parameter.h"
#include "combat/spawning.h"
#include "engine/data/describe.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/system/haptics.h"

namespace vf {

namespace {

constexpr float kEffectScalePerMetre = 0.66f;

}  // namespace

VF_DESCRIBE(Bomb) {
    VF_FIELDS(mobParameter, mR, explosion, explosionEffect, isActive, timer, timeBlink, blinkCol, effectDelay);
    VF_FIELDS(radiusMin, radiusMax, currentRadius, damage, forceDamage, scaleSpeed);
    VF_OPERATIONS(Initialize, SetRadius, ActiveTimer, SetScale, Explosion);
}

void Bomb::Initialize() {
    isCollision = false;
    if (mR) mR->OwnMaterial().SetColor("_AnimColor", blinkCol);
    currentRadius = radiusMin;
    node().SetActive(true);
}

void Bomb::ActiveTimer() {
    // isCollision stays set until Initialize, so further touches do not light the fuse again.
    if (!isActive || isCollision) return;
    Haptics::Play(HapticPreset::Light);
    isCollision = true;
    if (!fuse_.IsRunning()) fuse_ = StartRoutine(Timer());
}

Routine Bomb::Timer() {
    float burnt = 0;
    float blink = 0;
    while (isActive && burnt <= timer) {
        // Delta already follows the game's speed and is scaled once more: at half speed, one real
        // second burns a quarter of a second.
        const float seconds = Time::Delta() * Time::Scale();
        burnt += seconds;
        blink += seconds;
        if (blink >= timeBlink) {
            blink = 0;
        } else {
            // Fades from 1 to 0 within each blink; 0.05 s into 0.2 gives 0.75. A timeBlink of 0
            // takes the other branch, so nothing is divided by it.
            Blink(1 - blink / timeBlink);
        }
        co_await NextFrame{};
    }
    Blink(0);
    // isActive is last read here; once the flash has shown, clearing it no longer holds back the
    // explosion.
    if (!isActive) co_return;

    Haptics::Play(HapticPreset::Medium);
    SpawnScaledEffect(explosionEffect, node().Position(), kForward, kEffectScalePerMetre * currentRadius);
    co_await Seconds{effectDelay};
    Explosion();
}

void Bomb::Blink(float strength) const {
    if (mR) mR->OwnMaterial().SetFloat("_SetAnimColor", strength);
}

void Bomb::Explosion() {
    explosion->ActiveExplosion(currentRadius, damage, forceDamage, {});
    if (mobParameter) mobParameter->UnfollowAimMakers();
    node().Destroy();
}

void Bomb::SetScale(Vec3 scale) {
    targetScale_ = scale;
    // A running routine reads targetScale_ every frame, so it picks up the new target without a
    // restart.
    if (!swelling_.IsRunning()) swelling_ = StartRoutine(AnimScale());
}

Routine Bomb::AnimScale() {
    while (node().LocalScale().x <= targetScale_.x) {
        node().LocalScale(LerpUnclamped(node().LocalScale(), targetScale_, scaleSpeed * Time::Scale() * Time::Delta()));
        co_await NextFrame{};
    }
    node().LocalScale(targetScale_);
}

}  // namespace vf

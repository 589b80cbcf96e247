/*
 * Flies a bullet straight from its spawn point until something stops it or it is more than 50
 * metres away. Initialize places it and Active starts the Live routine, which repeats FlyOneStep
 * while isActive is set. Ray casts and physics contacts both lead to Impact(Collider&), where
 * Strike deals the damage and ImpactAction chooses between piercing and stopping.
 */
#include "combat/projectiles/bullet.h"

#include "combat/health/aim_marker.h"
#include "combat/health/hit_rule.h"
#include "combat/health/mob_parameter.h"
#include "combat/spawning.h"
#include "core/relays/collision_action.h"
#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/next_step.h"

namespace vf {

namespace {

constexpr float kRange = 50;   // metres
constexpr float kNose = 0.1f;  // metres from its middle to where it feels ahead

}  // namespace

VF_DESCRIBE(Bullet) {
    VF_FIELDS(rb, colliderGo, collisionAction, layerMask, speed, speedKof, distanceActive, isPhisic, isFixedUpdate);
    VF_FIELDS(damage, forceImpact, isRagdolMob, isTaran, deadTags, impactEffectGo, deadEffectGo);
    VF_OPERATIONS(Active, CheckImpactDamage, ImpactAction, CreateImpactEfect, DestroyObject);
    type.Operation<Collider&>("Impact", &Self::Impact);
    type.Operation<const Collision&>("Impact", &Self::Impact);
}

void Bullet::Initialize(Vec3 position, Vec3 heading) {
    SetLayer("NoDO");
    spawnPosition_ = position;
    direction = heading;
    node().Position(position);
    node().Forward(heading);
    node().SetActive(true);
    // When the position is written by hand, all axes are frozen so that physics does not move the
    // body as well.
    rb->FreezePosition(isPhisic ? Axes{} : Axes::All());
    isActive = false;
}

void Bullet::Active() {
    // A second routine would move the bullet twice per step, so a call during flight does nothing.
    if (!isActive) StartRoutine(Live());
}

Routine Bullet::Live() {
    isActive = true;
    while (isActive) {
        // The step is in metres: 0.02 s at speed 100 and speedKof 0.5 gives 1.
        FlyOneStep((isFixedUpdate ? Time::FixedDelta() : Time::Delta()) * speed * speedKof);
        co_await NextStep{isFixedUpdate};
    }
}

void Bullet::FlyOneStep(float step) {
    // A step longer than distanceActive would carry the bullet past targets before it is armed, so
    // it looks ahead from the start in that case.
    if (isCollider_ || step > distanceActive) CheckImpactDamage(step);
    if (isPhisic) {
        rb->Velocity(direction * speed * speedKof);
    } else {
        node().Position(node().Position() + direction * step);
    }
    const float flown = Distance(node().Position(), spawnPosition_);
    if (!isCollider_ && flown > distanceActive) {
        isCollider_ = true;
        SetLayer("Bullet");
    }
    if (flown > kRange) DestroyObject();
}

void Bullet::CheckImpactDamage(float step) {
    if (!isActive) return;
    const auto hit = Physics::CastRay(node().Position() + direction * kNose, node().Forward(), step, layerMask);
    if (!hit || (collisionAction && !AcceptsTag(collisionAction->tags, hit->collider->Tag()))) return;
    // Moved to the contact first, so the effect appears on the surface and Strike judges the hit
    // from there.
    node().Position(hit->point);
    Impact(*hit->collider);
}

void Bullet::Impact(const Collision& collision) { Impact(*collision.collider); }

void Bullet::Impact(Collider& collider) {
    if (!isActive) return;
    AimMarker* marker = FindMarker(collider);
    // Without a marker there is nobody to hurt, yet the collider can still stop the bullet. A body
    // that Strike refuses neither stops it nor shows an effect.
    if (!marker || Strike(*marker)) ImpactAction(collider);
}

bool Bullet::Strike(AimMarker& marker) {
    if (!lastHit_.Admits(marker.mobParameter, node().Position())) return false;
    ApplyHit(marker, {.damage = damage,
                      .direction = node().Forward(),
                      .bonePush = forceImpact,
                      .isRagdolMob = isRagdolMob,
                      .isFromLeft = node().Position().x < marker.BonePosition().x});
    return true;
}

void Bullet::ImpactAction(Collider& collider) {
    if (isTaran && !ListsTag(deadTags, collider.Tag())) {
        CreateImpactEfect(impactEffectGo);
        return;
    }
    CreateImpactEfect(deadEffectGo);
    DestroyObject();
}

void Bullet::CreateImpactEfect(const Node* effect) const { SpawnEffect(effect, node().Position(), node().Forward()); }

void Bullet::DestroyObject() {
    // Ends the loop in Live and makes later Impact calls return.
    isActive = false;
    node().Destroy();
}

void Bullet::SetLayer(std::string_view name) const {
    node().SetLayer(name);
    if (colliderGo) colliderGo->SetLayer(name);
}

}  // namespace vf

/*
 * Turns contacts on one bone into damage, push and effects for the whole body. Collisions are
 * sorted into deadly surfaces, crashes against another body and crashes against plain obstacles,
 * and the crashes go through ApplyHeavyHit. isCollision holds back further crashes until a contact
 * ends, while isDamage on a body makes its next contact count as hard at any speed.
 */
#include "combat/health/aim_marker.h"

#include "combat/body/bone.h"
#include "combat/health/hit_rule.h"
#include "combat/health/mob_parameter.h"
#include "combat/spawning.h"
#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"

namespace vf {
namespace {

constexpr std::string_view kDeadlyTag = "EnemyDead";
/// Metres per second. A crash into something that has no health hurts in proportion to the speed, up to this one.
constexpr float kWorstCrashSpeed = 10;

}  // namespace

VF_DESCRIBE(AimMarker) { VF_FIELDS(mobParameter, bone, damageKof, typeDamage, isFollow, fixedJoints); }

void AimMarker::Damage(Vec3 position, Vec3 direction, float damage) {
    if (!mobParameter) return;
    MobParameter& body = *mobParameter;
    body.Damage(damageKof * damage, static_cast<float>(typeDamage));
    RigidBody* boneBody = bone ? bone->boneRb.get() : nullptr;
    // A limp body is pushed at the struck bone, a standing one at its root. Without a rigid body
    // the push is skipped, but the effect still appears.
    RigidBody* pushed = body.isRagdol() ? boneBody : body.node().Get<RigidBody>();
    if (pushed) pushed->AddForce(direction * body.damageForce);
    SpawnEffect(body.impactGo, position, direction, true);
}

Vec3 AimMarker::BonePosition() const { return (bone && bone->ragdolT ? *bone->ragdolT : node()).Position(); }

Vec3 AimMarker::BoneVelocity() const { return bone && bone->boneRb ? bone->boneRb->Velocity() : Vec3{}; }

void AimMarker::CollisionEntered(const Collision& collision) {
    if (!mobParameter) return;
    MobParameter& body = *mobParameter;
    const std::string& tag = collision.collider->Tag();
    // A body that carries the deadly tag itself is immune.
    if (tag == kDeadlyTag && body.node().Tag() != kDeadlyTag && body.isLive()) {
        body.isRagdol(true);
        // Twice the remaining health makes up for padding: with 40 left and a damageKof of 0.5, 80
        // * 0.5 is still 40.
        Damage(collision.point, {}, 2 * body.live());
    }
    if (isCollision || (tag != "Enemy" && tag != "DynamicObject")) return;

    const bool isHard = Length(BoneVelocity()) > body.velocityDamage || body.isDamage;
    AimMarker* other = FindMarker(*collision.collider);
    if (!other) {
        if (isHard && body.isLive()) CrashIntoObstacle(collision.point);
    } else if (other->mobParameter && other->mobParameter != &body && (isHard || other->mobParameter->isDamage)) {
        CrashInto(*other, collision.point);
    }
}

// Both sides are hurt, each by the other's damage, but only the other one is pushed, along this
// bone's velocity. Clearing the flags keeps one launch from making later contacts hard.
void AimMarker::CrashInto(AimMarker& other, Vec3 point) {
    isCollision = true;
    ApplyHeavyHit(other, mobParameter->damage, BoneVelocity(), point);
    mobParameter->isDamage = false;
    ApplyHeavyHit(*this, other.mobParameter->damage, {}, point);
    other.mobParameter->isDamage = false;
}

void AimMarker::CrashIntoObstacle(Vec3 point) {
    isCollision = true;
    // The speed is held between 1 and 10: a damage of 5 becomes 20 at 4 metres per second, 5 at
    // half a metre and 50 at 25.
    ApplyHeavyHit(*this, mobParameter->damage * Clamp(Length(BoneVelocity()), 1, kWorstCrashSpeed), {}, point);
    mobParameter->isDamage = false;
}

void AimMarker::TriggerEntered(Collider& other) {
    if (other.Tag() != kDeadlyTag || !mobParameter || !mobParameter->isLive()) return;
    mobParameter->isRagdol(true);
    Damage(mobParameter->MainBonePosition(), {}, 2 * mobParameter->live());
    // However well this bone is padded.
    mobParameter->live(0);
}

}  // namespace vf

/*
 * Flies a thrown shield out from its carrier and home again. Shot lets go of the joint and starts
 * the flight; PhysicsStep then moves the shield out until it hits something or gets too far, and
 * back until it is close enough to parentT for ActiveShield to hang it up. The flags
 * isActiveShield, isActiveFly and isDoneTask hold the phase of the flight. Throwing, turning back
 * and catching each restart the stuck check, which gives up a shield that no longer gets anywhere.
 */
#include "enemies/props/shield_bullet.h"

#include "combat/health/aim_marker.h"
#include "combat/health/hit_rule.h"
#include "combat/health/mob_parameter.h"
#include "combat/spawning.h"
#include "enemies/props/prop_shot.h"
#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace vf {
namespace {

constexpr float kCatchDistance = 0.1f;  // metres
constexpr std::array<std::string_view, 5> kStruckTags{"DynamicObject", "Enemy", "Terrain", "Untagged", "Player"};

/// Up along the flight, and the face tipped upward: what it strikes, it knocks off its feet, in the plane of the
/// flight.
Quat FlightRotation(Vec3 heading) {
    const Vec3 up = Normalized(heading);
    // Takes the part along the flight out of kUp, so that face and up are perpendicular. A level
    // flight keeps (0, 1, 0).
    Vec3 face = kUp - up * Dot(kUp, up);
    // A flight straight up or down leaves nothing: (0, 1, 0) - (0, 1, 0) is zero and has no
    // direction, so a fixed one stands in.
    if (IsZero(face)) face = -kForward;
    return LookRotation(Normalized(face), up);
}

}  // namespace

VF_DESCRIBE(ShieldObject) {}

VF_DESCRIBE(ShieldBullet) {
    VF_FIELDS(parentT, damage, forceImpact, speed, maxFlyDistance, offsetDistance, isPhisic, impactEffectGo);
    VF_FIELDS(shotEffectPs, timeUpdateDistance, distanceDelta, onEndShot, onDeactiveShield, isActive, isActiveShield);
    VF_OPERATIONS(Shot, Impact, ActiveShield);
}

void ShieldBullet::Deactive() {
    isActive = isActiveFly = false;
    ShieldObject::Deactive();
}

void ShieldBullet::ActiveFixedJoint(bool isOn) {
    isActiveFixedJointTask_ = isOn;
    if (isActiveShield) ShieldObject::ActiveFixedJoint(isOn);
}

void ShieldBullet::Shot(Vec3 target) {
    if (!isActive || !isActiveShield) return;
    // Has to come before isActiveShield is cleared, or the joint would not be released. It also
    // stores false as the request, so the shield comes back without a joint unless one is asked
    // for during the flight.
    ActiveFixedJoint(false);
    isActiveShield = false;
    ActiveBullet(node().Position(), AimShot(node().Position(), target, offsetDistance));
    AnnounceShot(shotEffectPs);
    ResetStuckCheck();
}

void ShieldBullet::ActiveBullet(Vec3 position, Vec3 heading) {
    node().SetParent(SpawnParent());
    direction = heading;
    rb->IsKinematic(false);
    node().Position(position);
    node().Rotation(FlightRotation(heading));
    isActiveFly = true;
    isDoneTask = false;
}

void ShieldBullet::PhysicsStep() {
    if (!isActive || isActiveShield) return;
    if (!parentT) return Deactive();
    if (isActiveFly && !isDoneTask) FlyOut();
    // Not an else: when FlyOut turns the shield back, the way home begins in the same step.
    if (isDoneTask) FlyBack();
}

void ShieldBullet::FlyOut() {
    Advance();
    if (Distance(node().Position(), parentT->Position()) > maxFlyDistance) {
        TurnBack();
    } else {
        CheckStuck();
    }
}

void ShieldBullet::FlyBack() {
    // Beyond 1 metre the direction has length 1; nearer, it shrinks with the distance, so at 0.5
    // metres the shield flies at half speed.
    direction = ClampLength(parentT->Position() - node().Position(), 1);
    node().Rotation(FlightRotation(direction));
    Advance();
    if (Distance(node().Position(), parentT->Position()) <= kCatchDistance) {
        ActiveShield();
    } else {
        CheckStuck();
    }
}

void ShieldBullet::Advance() {
    if (isPhisic) {
        rb->Velocity(direction * speed);
    } else {
        node().Position(node().Position() + direction * Time::FixedDelta() * speed * Time::Scale());
    }
}

void ShieldBullet::TurnBack() {
    isDoneTask = true;
    SetLayer("NoDO");
    ResetStuckCheck();
}

void ShieldBullet::Impact(const Collision& collision) {
    // A throw strikes at most once: the first contact clears the flag, and only the next
    // ActiveBullet raises it.
    if (!isActiveFly) return;
    isActiveFly = false;
    const Collider& other = *collision.collider;
    if (std::ranges::find(kStruckTags, other.Tag()) != kStruckTags.end()) Strike(other);
    TurnBack();
    Log("IMPACT ", other.node().Name());
}

void ShieldBullet::Strike(const Collider& collider) const {
    AimMarker* marker = FindMarker(collider);
    // Armour is spared the heavy hit, but the impact effect below appears all the same.
    if (marker && marker->mobParameter && !marker->mobParameter->isArmor) {
        ApplyHeavyHit(*marker, damage, node().Forward() * forceImpact);
    }
    SpawnEffect(impactEffectGo, node().Position(), node().Forward());
}

void ShieldBullet::ActiveShield() {
    SetLayer("EnemyObject");
    node().SetParent(parentT);
    Rest();
    isActiveFly = isDoneTask = false;
    // The handlers run while isActiveShield is still false, so a Shot called from one of them does
    // nothing.
    onEndShot.Invoke();
    ResetStuckCheck();
    isActiveShield = true;
    // Needs isActiveShield to be true already, as otherwise the request would only be stored
    // again.
    ActiveFixedJoint(isActiveFixedJointTask_);
}

void ShieldBullet::CheckStuck() {
    currentTimeUpdateDistance_ += Time::FixedDelta() * Time::Scale();
    if (currentTimeUpdateDistance_ <= timeUpdateDistance) return;
    // Measured before ResetStuckCheck overwrites prevPosition_. With the defaults, a shield that
    // is 0.05 metres from where it was a second ago is stuck.
    const bool hasMoved = Distance(node().Position(), prevPosition_) > distanceDelta;
    ResetStuckCheck();
    if (hasMoved) return;
    isActiveFly = isDoneTask = isActive = false;
    rb->Velocity({});
    onDeactiveShield.Invoke();
}

void ShieldBullet::ResetStuckCheck() {
    prevPosition_ = node().Position();
    currentTimeUpdateDistance_ = 0;
}

}  // namespace vf

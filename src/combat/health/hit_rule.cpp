/*
 * Turns the colliders that an attack touched into markers, and a marker into damage and a push.
 * OneMarkerPerBody yields markers that have a body, which the hit functions need since they use it
 * unchecked. ApplyHit then either shoves a body that survives or hands over to ApplyHeavyHit.
 */
#include "combat/health/hit_rule.h"

#include "combat/health/aim_marker.h"
#include "combat/health/mob_parameter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace vf {

AimMarker* FindMarker(const Collider& collider) {
    if (auto* own = collider.node().Get<AimMarker>()) return own;
    const Node* parent = collider.node().Parent();
    return parent ? parent->Get<AimMarker>() : nullptr;
}

std::vector<AimMarker*> OneMarkerPerBody(std::span<Collider* const> colliders, SameBody rule) {
    std::vector<AimMarker*> markers;
    for (const Collider* collider : colliders) {
        AimMarker* marker = FindMarker(*collider);
        if (!marker || !marker->mobParameter) continue;
        const MobParameter& body = *marker->mobParameter;
        const auto isSameBody = [&](const AimMarker* kept) {
            const MobParameter& other = *kept->mobParameter;
            // By name, two bodies whose nodes share a name yield one marker; by identity they
            // yield two.
            return rule == SameBody::ByName ? other.node().Name() == body.node().Name() : &other == &body;
        };
        if (std::ranges::none_of(markers, isSameBody)) markers.push_back(marker);
    }
    return markers;
}

bool IsLeftOf(Vec3 attacker, const MobParameter& body) {
    return attacker.x < (body.camTargetT ? *body.camTargetT : body.node()).Position().x;
}

void ApplyHit(AimMarker& marker, const Hit& hit) {
    MobParameter& body = *marker.mobParameter;
    // Damage equal to the remaining health is already deadly: 10 against 10 is heavy, 9 against 10
    // is light.
    if (hit.isRagdolMob || body.live() <= hit.damage) {
        ApplyHeavyHit(marker, hit.damage, hit.direction * hit.bonePush);
        return;
    }
    body.Damage(hit.damage, hit.isFromLeft ? 1 : 0);
    if (auto* root = body.node().Get<RigidBody>()) root->AddForce(hit.direction * hit.bodyPush * body.damageForce);
}

void ApplyHeavyHit(AimMarker& marker, float damage, Vec3 push) {
    ApplyHeavyHit(marker, damage, push, marker.BonePosition());
}

void ApplyHeavyHit(AimMarker& marker, float damage, Vec3 push, Vec3 position) {
    MobParameter& body = *marker.mobParameter;
    // Raising the flag first lets the listeners of `onRagdol` make the body limp before the push
    // arrives. Lowering it starts the knock-down's countdown if the body still lives.
    body.isRagdol(true);
    marker.Damage(position, push, damage);
    body.isRagdol(false);
}

}  // namespace vf

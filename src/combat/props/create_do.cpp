/*
 * Turns the nodes in parentsGo into destructible props with a rigid body, a bone, a marker, health
 * and, if wanted, an explosion. CreateDynamicObject fits each node, reusing components that are
 * already there, so running it again applies changed settings. CreateSound and DestroySound work
 * through the MobParameter of each prop and pass over nodes that have none, so CreateDynamicObject
 * has to come first.
 */
#include "combat/props/create_do.h"

#include "combat/body/bone.h"
#include "combat/health/aim_marker.h"
#include "combat/health/explosion.h"
#include "combat/health/mob_parameter.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace vf {

namespace {

// Reuses the node's component if it has one, which keeps repeated runs from stacking duplicates.
template <class T>
T& Ensure(Node& node) {
    T* existing = node.Get<T>();
    return existing ? *existing : node.Add<T>();
}

}  // namespace

VF_DESCRIBE(CreateDO) {
    VF_FIELDS(live, maxLive, impactGo, deadPs, damageForce, velocityDamage, damage, isElement);
    VF_FIELDS(isImpactDamage, timeImpactColor, impactColor, damageKof, typeDamage, objectMass, isKinematic);
    VF_FIELDS(isExplosion, radiusExplosion, damageExplosion, forceDamageExplosion, explosionDirection, explosionLayer);
    VF_FIELDS(damageAc, deadAc, parentsGo);
    VF_OPERATIONS(SetParents, CreateDynamicObject, CreateSound, DestroySound, SetDeadAction, CreateFixedJoint);
}

std::vector<Ref<Node>> CreateDO::GetParentChilds() const {
    std::vector<Ref<Node>> children;
    for (const auto& child : node().Children()) children.emplace_back(child.get());
    return children;
}

void CreateDO::CreateDynamicObject() {
    const std::string prefix = node().Name() + " ";
    for (Node* prop : parentsGo) {
        if (!prop) continue;
        // The test keeps repeated runs from adding the prefix again: under an owner named "Crate",
        // "Lid" becomes "Crate Lid" once and stays so.
        if (!prop->Name().starts_with(prefix)) prop->Name(prefix + prop->Name());
        prop->Tag("DynamicObject");
        // MakeBone runs first, as the argument, because MakeBody links its marker to the health
        // component.
        MakeBody(*prop, MakeBone(*prop));
        MakeExplosion(*prop);
    }
}

AimMarker& CreateDO::MakeBone(Node& prop) const {
    auto& body = Ensure<RigidBody>(prop);
    body.IsKinematic(isKinematic);
    body.Mass(objectMass);
    // The collider takes its shape from the rendered mesh; a prop without a renderer gets none
    // here.
    if (const auto* renderer = prop.Get<MeshRenderer>()) Ensure<MeshCollider>(prop).SharedMesh(renderer->mesh);

    auto& bone = Ensure<Bone>(prop);
    bone.boneRb = &body;
    // A prop has no separate skeleton, so its own node fills both roles.
    bone.ragdolT = bone.animT = &prop;

    auto& marker = Ensure<AimMarker>(prop);
    marker.bone = &bone;
    marker.damageKof = damageKof;
    marker.typeDamage = typeDamage;
    return marker;
}

void CreateDO::MakeBody(Node& prop, AimMarker& marker) const {
    auto& body = Ensure<MobParameter>(prop);
    marker.mobParameter = &body;
    body.live(live);
    body.maxLive = maxLive;
    body.impactGo = impactGo;
    body.deadPs = deadPs;
    body.damageForce = damageForce;
    body.velocityDamage = velocityDamage;
    body.damage = damage;
    body.isElement = isElement;
    body.isImpactDamage = isImpactDamage;
    body.impactTime = timeImpactColor;
    body.impactColor = impactColor;
    body.camTargetT = &prop;
    body.meshRenderers = {prop.Get<MeshRenderer>()};
    // Together with marker.mobParameter this links the two in both directions. The list is
    // replaced, not extended, so another run still leaves one marker.
    body.aimMarkers = {&marker};
    body.GetMaterial();
}

void CreateDO::MakeExplosion(Node& prop) const {
    if (!isExplosion) {
        // A component stays on its node for life; one that looks at no layer does nothing.
        if (auto* unwanted = prop.Get<Explosion>()) unwanted->layerMask = {};
        return;
    }
    // The layer mask is written again below, which revives an explosion that an earlier run with
    // isExplosion off had silenced.
    auto& explosion = Ensure<Explosion>(prop);
    explosion.radius = radiusExplosion;
    explosion.damage = damageExplosion;
    explosion.forceDamage = forceDamageExplosion;
    explosion.explosionDirection = explosionDirection;
    explosion.layerMask = explosionLayer;
}

std::vector<MobParameter*> CreateDO::Bodies() const {
    std::vector<MobParameter*> bodies;
    for (const Node* prop : parentsGo) {
        if (auto* body = prop ? prop->Get<MobParameter>() : nullptr) bodies.push_back(body);
    }
    return bodies;
}

void CreateDO::CreateSound() {
    for (MobParameter* body : Bodies()) {
        const auto& children = body->node().Children();
        // A source that is already linked is kept. Otherwise only the last child is looked at, and
        // a prop that still has no source gets no clips.
        if (!body->soundAs && !children.empty()) body->soundAs = children.back()->Get<AudioSource>();
        if (!body->soundAs) continue;
        body->damageAc = {damageAc};
        body->deadAc = deadAc;
    }
}

void CreateDO::DestroySound() {
    for (MobParameter* body : Bodies()) {
        auto sources = body->node().GetAllInChildren<AudioSource>(true);
        // With a linked source, only that one is removed, and the link is emptied before its node
        // is destroyed. Without a link, every source found under the prop is taken.
        if (body->soundAs) {
            sources = {std::exchange(body->soundAs, nullptr)};
            body->damageAc.clear();
            body->deadAc = nullptr;
        }
        for (const AudioSource* source : sources) {
            // A source on the prop itself must not take the prop with it.
            if (&source->node() != &body->node()) source->node().Destroy();
        }
    }
}

}  // namespace vf

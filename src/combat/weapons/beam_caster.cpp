/*
 * Supplies the beam's visible object, the rays that decide its length and the search for its
 * targets. MakeBeam creates the look, ShowBeam reveals it, StretchBeam updates it and HideBeam or
 * DestroyBeam ends it; without a look, these calls still work and StretchBeam still returns an end
 * point.
 */
#include "combat/weapons/beam_caster.h"

#include "combat/beams/beam.h"
#include "combat/health/hit_rule.h"
#include "combat/health/mob_parameter.h"
#include "combat/weapons/fight_plane.h"
#include "core/relays/tag_filter.h"
#include "core/sky/sky_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/ref_list.h"

namespace vf {

BeamCaster::RayEnd BeamCaster::GetRayHit(Vec3 position, Vec3 direction, float length, LayerMask layers) {
    if (const auto hit = Physics::CastRay(position, direction, length, layers)) return {hit->point, true};
    // Normalising keeps the length in metres: from the origin, direction (0, 2, 0) and length 20
    // end at (0, 20, 0).
    return {position + Normalized(direction) * length, false};
}

bool BeamCaster::isFindMobParameter(const MobParameter* body, std::vector<Ref<MobParameter>>& list) {
    return SweepAndFind(body, list);
}

void BeamCaster::MakeBeam(Node& parent, float size) {
    // Done even when there is no template, so an earlier beam never outlives this call.
    DestroyBeam();
    if (!beamOrigin) return;
    currentBeam = Instantiate(beamOrigin, &parent);
    currentBeam->Initialize();
    currentBeam->Size(size);
}

void BeamCaster::DestroyBeam() {
    if (!currentBeam) return;
    currentBeam->Deactive();
    currentBeam->Destroy();
    currentBeam = nullptr;
}

void BeamCaster::SwitchBeam(bool isOn) {
    isBeamFollow = isOn;
    if (SkyManager::ins) SkyManager::ins->SetLight(isOn ? beamWorldLight : 1);
}

void BeamCaster::ShowBeam(Vec3 hands, Vec3 aim) {
    if (currentBeam) currentBeam->Active(hands, GetRayHit(hands, aim, maxBeamLength, beamLayer).point);
}

void BeamCaster::HideBeam() {
    if (currentBeam) currentBeam->Deactive();
}

Vec3 BeamCaster::StretchBeam(Vec3 hands, Vec3 aim) {
    // The ray starts on the fight plane, while the look is drawn from the hands themselves.
    const Vec3 end = GetRayHit(OnFightPlane(hands), aim, maxBeamLength, beamLayer).point;
    if (currentBeam) currentBeam->SetPositions(hands, end);
    return end;
}

std::vector<AimMarker*> BeamCaster::TargetsAmong(std::vector<Collider*> colliders) {
    static const TagList targetTags{"DynamicObject", "Enemy", "Bullet"};
    // Filtering comes first, so colliders with other tags cannot take part in choosing a body's
    // marker.
    std::erase_if(colliders, [](const Collider* collider) { return !ListsTag(targetTags, collider->node().Tag()); });
    return OneMarkerPerBody(colliders, SameBody::ByIdentity);
}

std::vector<AimMarker*> BeamCaster::TargetsInBox(Vec3 position, Vec3 halfExtents, Vec3 direction, LayerMask layers) {
    return TargetsAmong(Physics::OverlapBox(position, halfExtents / 2.0f, LookRotation(direction), layers));
}

}  // namespace vf

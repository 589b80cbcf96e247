#pragma once

#include <map>

#include "core/relays/tag_filter.h"
#include "engine/scene/component.h"

namespace vf {

class AimMarker;
class RigidBody;

/// Area damage that fades with the distance from its node. Every bone in range takes a share of its own, so a
/// whole fighter takes several times `damage`. It shows nothing: whoever sets it off spawns the effect.
class Explosion : public Component {
    VF_TYPE(Explosion, Component)
public:
    float radius = 0;         ///< Metres.
    float damage = 0;         ///< To each bone at the very centre.
    float forceDamage = 0;    ///< Newtons at the very centre.
    Vec3 explosionDirection;  ///< Added to the direction of every push, to throw things upward.
    Vec3 explosionPosition;   ///< Where it looks for victims; zero means at its node.
    LayerMask layerMask;
    TagList tags;  ///< Empty affects every tag.

    // What the last explosion reached.
    std::vector<Ref<AimMarker>> aimMarkers;
    std::map<std::string, Ref<RigidBody>> findRigidbodies;

    void ActiveExplosion();
    /// These values stay in the fields.
    void ActiveExplosion(float newRadius, float newDamage, float force, const TagList& newTags);
    void ActiveExplosion(Vec3 position, float newRadius, float newDamage, float force, const TagList& newTags);

    /// The share of damage and force that is left at this distance.
    float GetRadiusDamage(float distance) const;

    static bool isFindTag(std::string_view tag, const TagList& list) { return AcceptsTag(list, tag); }
    // Both drop the destroyed entries from the list.
    static bool isFindAimMarker(const AimMarker* marker, std::vector<Ref<AimMarker>>& list);
    static bool isFindRigitbody(const RigidBody* body, std::vector<Ref<RigidBody>>& list);

private:
    void Gather();
    void Blast(AimMarker& marker) const;
    Vec3 PushAt(Vec3 position) const;
};

}  // namespace vf

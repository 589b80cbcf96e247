#pragma once

#include "combat/actions/mob_action.h"

namespace vf {

class AimMarker;
class Character2;
class Collider;
class MobParameter;

/// An action of a training fighter that keeps looking round for the nearest living body on its `layerMask`:
/// the auto attacks, and the mind of an enemy.
class SeekingAction : public MobAction {
    VF_TYPE(SeekingAction, MobAction)
public:
    float findTargetRadius = 0;      ///< Metres, from chest to chest.
    float timeUpdateFindTarget = 0;  ///< Game seconds between two looks; 0 looks every frame.
    bool isObstacles = false;        ///< Overlooks what is hidden behind `obstacleLayer`.
    LayerMask obstacleLayer;

    void Initialize(Fighter& owner) override;

    /// The nearest body within the radius, if any; of two as near, the one found first.
    MobParameter* GetTarget(float radius) const;
    /// One marker of each living body among the colliders.
    static std::vector<AimMarker*> GetAimMarkers(std::vector<Collider*> colliders);
    std::vector<Collider*> GetOverlapSphere(Vec3 position, float radius) const;
    std::vector<Collider*> GetOverlapCapsule(Vec3 position1, Vec3 position2, float radius) const;

protected:
    /// Where the fighter looks from.
    Vec3 Chest() const;
    /// Whether, seen from the chest, an obstacle comes before something that far away.
    bool IsBlocked(Vec3 offset) const;

    Ref<Character2> character;
};

}  // namespace vf

#pragma once

#include "engine/scene/component.h"

namespace vf {

class AimMarker;
class Bone;
class MobParameter;

/// Wires up a new kind of body, so that its template need not repeat the same references on every limb.
/// The template runs the two operations from a StartRelay.
class EnemyCreator : public Component {
    VF_TYPE(EnemyCreator, Component)
public:
    std::vector<Ref<Bone>> bones;
    std::vector<Ref<Node>> boneAnim;  ///< For each bone, the node of the animated skeleton that it follows.
    std::vector<Ref<AimMarker>> aimMarkers;
    Ref<MobParameter> mobParameter;

    void SetBone();
    void SetAimMarker();

private:
    void Validate(const Value& source) const override;
};

}  // namespace vf

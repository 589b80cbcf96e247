#pragma once

#include "engine/scene/component.h"

namespace vf {

class MobParameter;
class RigidBody;

/// Lists the props and bystanders that fall towards a level's gravity centre, as its fighters do.
class LevelGravityGroup : public Component {
    VF_TYPE(LevelGravityGroup, Component)
public:
    std::vector<Ref<MobParameter>> gravityMobs;
    std::vector<Ref<RigidBody>> gravityRigids;
};

}  // namespace vf

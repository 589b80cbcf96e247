#pragma once

#include "combat/health/mob_parameter.h"
#include "support/test_world.h"

namespace vf {

/// A bare game scene for trying out bodies, projectiles and props: no level, no camera and no fighters.
class Sandbox : public TestWorld {
public:
    Sandbox() { Spawn("CoreGameLogic: {otherParent: .}"); }

    /// A floor whose top is at y = 0.
    void AddGround() { Spawn("layer: Terrain\nposition: [0, -1, 0]\nBoxCollider: {size: [200, 2, 200]}"); }

    /// A copy of a template under a name of its own. `overrides` is more YAML for its root.
    Node& Place(const std::string& path, Vec3 position, const std::string& overrides = "") {
        Node& node = Spawn(Concat("extends: templates/", path, "\nposition: [", position.x, ", ", position.y, ", ",
                                  position.z, "]\n", overrides));
        node.Name(Concat("Thing", ++placed_));
        return node;
    }

    /// A figure with 100 health, standing in its bind pose. One frame passes, so that it has started.
    MobParameter& AddBody(Vec3 feet = {}, const std::string& overrides = "") {
        MobParameter& body = *Place("fighters/body", feet, overrides).Get<MobParameter>();
        Step();
        return body;
    }

private:
    int placed_ = 0;
};

}  // namespace vf

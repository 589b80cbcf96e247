#pragma once

#include "core/sky/type_sky.h"
#include "engine/scene/component.h"

namespace vf {

class LevelGravityGroup;
class MobParameter;

/// What the levels of the main mode and of training have in common: a sky, gravity, and a place for the player.
/// It sits on the root of a level's template.
class Arena : public Component {
    VF_TYPE(Arena, Component)
public:
    bool isTutorial = false;
    std::vector<TypeSky> typesSky{TypeSky::Blue};  ///< One is drawn each time the level is built.
    bool isFog = false;

    Vec3 gravityVector = -kUp;
    float gravityForce = 9.81f;  ///< Metres per second squared; towards a centre, newtons on each body.
    Ref<Node> centerGravityT;    ///< When set, bodies fall towards it instead.
    std::vector<Ref<LevelGravityGroup>> levelGravityGroups;

    Ref<Node> otherParentT;  ///< Effects and projectiles go here, and so end with the level.
    Ref<Node> spawnPlayerT;

    bool isLocalGravity() const { return centerGravityT != nullptr; }
    TypeSky GetTypeSky() const;
    /// Puts the level's bodies and the player's under its gravity. To be repeated for every new player.
    virtual void SetGravityObjects() = 0;
    void Destroy();

protected:
    void Validate(const Value& source) const override;
    /// Applies the gravity to these fighters and to all that the groups list.
    void SetGravityOf(std::vector<MobParameter*> mobs) const;
};

}  // namespace vf

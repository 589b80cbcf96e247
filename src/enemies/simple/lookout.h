#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vf {

class EnemyDefault;

/// The eyes of an armed grunt. When the player has been in plain sight for a moment it has the grunt attack, and it
/// keeps the grunt's aim on the player.
class Lookout : public Component {
    VF_TYPE(Lookout, Component)
public:
    Ref<EnemyDefault> enemy;
    float range = 9;        ///< Metres.
    LayerMask coverLayers;  ///< What the player can hide behind.
    float patience = 0.6f;  ///< Real seconds that the player must be in sight before each attack.
    Event<> onAlert;        ///< An attack begins.

    /// The attack is over: bound to the return of a thrown shield. A gunner's gun ends its own.
    void EndAttack();

    Ref<Node> shoulderT;  ///< Of the animated skeleton. With it the right arm points at the player in an attack.
    Ref<Node> figureT;    ///< The drawn figure.
    float showAngle = 0;  ///< Degrees that it is turned out of profile, so that the camera sees its face.

private:
    void FrameStep() override;

    /// The player's chest, if the grunt can see it and is on screen itself.
    std::optional<Vec3> Sight() const;
    void Watch();
    void PointArm();

    float watched_ = 0;
    float armWeight_ = 0;
};

}  // namespace vf

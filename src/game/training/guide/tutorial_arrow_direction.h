#pragma once

#include "core/studio/ranges.h"
#include "engine/scene/component.h"

namespace vf {

/// The arrow at the fighter's feet that points to the next place to go, and goes out on arrival.
class TutorialArrowDirection : public Component {
    VF_TYPE(TutorialArrowDirection, Component)
public:
    Ref<Node> tr2;               ///< What is seen of it, which grows and slides forward with the distance.
    bool isFixedUpdate = false;  ///< Moves in physics steps, to keep time with a fighter that does.
    Vantor::FloatRange distanceScaleRange{1, 1};
    Vantor::FloatRange localPositionRange;  ///< Metres ahead of the fighter.
    float activeDistanceScale = 1;          ///< Metres to the target at which both ranges end.

    /// Points from one node to another until they are less than `distance` apart, and then runs `onArrival`.
    void Active(Node* position, Node* target, float distance, std::function<void()> onArrival = {});
    void Deactive(bool runAction);
    void Follow();
    /// None while the arrow is hidden.
    Node* Target() const { return followTargetT; }

private:
    void FrameStep() override;
    void PhysicsStep() override;
    void Point();

    Ref<Node> followPositionT;
    Ref<Node> followTargetT;
    float distanceDeactiveFollow = 0;
    std::function<void()> OnDeactiveHandler;
};

}  // namespace vf

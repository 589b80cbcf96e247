/*
 * Keeps the arrow on one node and turned towards another. Active stores the pair and shows the
 * arrow. From then on one of the two step callbacks, chosen by isFixedUpdate, runs Follow, which
 * ends in Deactive once the gap is small enough.
 */
#include "game/training/guide/tutorial_arrow_direction.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(TutorialArrowDirection) {
    VF_FIELDS(tr2, isFixedUpdate, distanceScaleRange, localPositionRange, activeDistanceScale);
    VF_OPERATIONS(Deactive, Follow);
}

void TutorialArrowDirection::Active(Node* position, Node* target, float distance, std::function<void()> onArrival) {
    followPositionT = position;
    followTargetT = target;
    distanceDeactiveFollow = distance;
    OnDeactiveHandler = std::move(onArrival);
    // Placed before it is shown, so that it does not appear at its last spot.
    Point();
    node().SetActive(true);
}

void TutorialArrowDirection::Deactive(bool runAction) {
    node().SetActive(false);
    followPositionT = followTargetT = nullptr;
    // The callback may point the arrow somewhere else, with a callback of its own.
    const auto onArrival = std::exchange(OnDeactiveHandler, {});
    if (runAction && onArrival) onArrival();
}

void TutorialArrowDirection::FrameStep() {
    if (!isFixedUpdate) Follow();
}

void TutorialArrowDirection::PhysicsStep() {
    if (isFixedUpdate) Follow();
}

void TutorialArrowDirection::Follow() {
    if (!followPositionT || !followTargetT) return;
    Point();
    const float distance = Distance(node().Position(), followTargetT->Position());
    // With a scale of 10, a target 5 metres away gives 0.5.
    const float fraction = distance / activeDistanceScale;
    const Vec3 offset = tr2->LocalPosition();
    tr2->LocalScale(Vec3(distanceScaleRange.GetValue(fraction)));
    tr2->LocalPosition({offset.x, offset.y, localPositionRange.GetValue(fraction)});
    // Comes last, since Deactive clears both nodes and the callback may call Active again. With a
    // limit of 0 this is never true.
    if (distance < distanceDeactiveFollow) Deactive(true);
}

void TutorialArrowDirection::Point() {
    node().Position(followPositionT->Position());
    node().LookAt(followTargetT->Position(), followPositionT->Up());
}

}  // namespace vf

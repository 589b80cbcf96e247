// CameraManager's named poses and the transitions between them.

#include "core/camera/camera_manager.h"
#include "engine/render/camera.h"

namespace vf {

int CameraManager::IdPose(TypeCameraPose type) const {
    const auto found = std::ranges::find(cameraPose, type, &CameraPose::typeCameraPose);
    return found == cameraPose.end() ? -1 : static_cast<int>(found - cameraPose.begin());
}

CameraManager::CameraPose CameraManager::GetCameraPose(TypeCameraPose type) const {
    const int index = IdPose(type);
    return index < 0 ? CameraPose{} : cameraPose[index];
}

CameraManager::CameraPose CameraManager::GetCameraPosition() const {
    return {typeCurrentCamPose, poseT->LocalPosition(), poseT->LocalRotation(), camera->fieldOfView};
}

void CameraManager::SetCameraPose() {
    const int index = IdPose(typeCurrentCamPose);
    (index < 0 ? cameraPose.emplace_back() : cameraPose[index]) = GetCameraPosition();
}

void CameraManager::SetPosition(TypeCameraPose type) {
    if (IdPose(type) >= 0) SetPosition(GetCameraPose(type));
}

void CameraManager::SetPosition(const CameraPose& pose) {
    // A transition left running would carry the camera off again on the next frame.
    if (isAnimCamPose()) interpolationCurve_.reset();
    transitioning_.Stop();
    typeCurrentCamPose = pose.typeCameraPose;
    ApplyPose(pose);
}

void CameraManager::SetPosition(TypeCameraPose type, float time) {
    if (IdPose(type) >= 0) SetPosition(GetCameraPose(type), time);
}

void CameraManager::SetPosition(const CameraPose& pose, float time) {
    typeCurrentCamPose = pose.typeCameraPose;
    // The path starts wherever the camera stands now, so a call in mid-transition changes course
    // without a jump.
    transition_ = {.from = GetCameraPosition(), .to = pose, .seconds = time};
    // The running routine reads transition_ afresh on each pass and so takes up the new goal; a
    // second one would advance elapsed twice a frame.
    if (isAnimCamPose()) return;
    // The first step comes once the routine is known to run, since its action may ask for another transition.
    transitioning_ = StartRoutine(ContinueTransition());
    StepTransition();
}

void CameraManager::SetPosition(TypeCameraPose type, float time, std::function<void()> action, float timeActiveAction) {
    // Queued before the move, because a fresh transition takes its first step at once and an
    // action with time 0 is due in that step.
    AddTransitionAction(std::move(action), timeActiveAction);
    SetPosition(type, time);
}

void CameraManager::SetPosition(const CameraPose& pose, float time, std::function<void()> action,
                                float timeActiveAction) {
    AddTransitionAction(std::move(action), timeActiveAction);
    SetPosition(pose, time);
}

void CameraManager::SetNextPose() {
    const int index = IdPose(typeCurrentCamPose);
    // With three poses, index 2 leads to (2 + 1) % 3 = 0. The index test also keeps an empty
    // list's size out of the division.
    if (index >= 0) SetPosition(cameraPose[(index + 1) % cameraPose.size()]);
}

void CameraManager::ApplyPose(const CameraPose& pose) {
    poseT->LocalPosition(pose.position);
    poseT->LocalRotation(pose.rotation);
    camera->fieldOfView = pose.fieldOfView;
}

void CameraManager::AddTransitionAction(std::function<void()> action, float time) {
    // One time serves the whole queue: a later call changes it for actions that are still waiting,
    // even when its own action is empty.
    transitionActionTime_ = time;
    if (action) transitionActions_.push_back(std::move(action));
}

Routine CameraManager::ContinueTransition() {
    co_await NextFrame{};
    // The test sees the time before the step, so the last step reaches past the end: at 0.2 s a
    // frame, a 0.5 s transition is stepped at 0.2, 0.4 and 0.6.
    while (transition_.elapsed <= transition_.seconds) {
        StepTransition();
        co_await NextFrame{};
    }
    interpolationCurve_.reset();
}

void CameraManager::StepTransition() {
    auto& [from, to, seconds, elapsed] = transition_;
    elapsed += Time::Delta();
    const Curve& curve = interpolationCurve_ ? *interpolationCurve_ : defaultInterpolationCurve;
    // A zero duration goes straight to the curve's value at 1 instead of dividing by zero.
    const float eased = curve.Evaluate(seconds > 0 ? elapsed / seconds : 1);
    ApplyPose({.position = Lerp(from.position, to.position, eased),
               .rotation = Slerp(from.rotation, to.rotation, eased),
               .fieldOfView = Lerp(from.fieldOfView, to.fieldOfView, eased)});
    if (elapsed < transitionActionTime_) return;
    // The queue is emptied before the calls, so an action runs once and may itself queue another
    // or start a new transition.
    for (const auto& action : std::exchange(transitionActions_, {})) action();
}

}  // namespace vf

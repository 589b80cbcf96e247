#pragma once

#include <optional>

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace vf {

class Animator;
class Camera;
class MobParameter;
class PostProcess;

/// The scene's camera: a rig whose root follows the action, above a node that holds the pose (menu, game, end), above
/// a node that slides back to fit a wide fight in. The scene controller picks the pose; the player's weapons pick what
/// is followed and make it shake.
class CameraManager : public Component {
    VF_TYPE(CameraManager, Component)
public:
    enum class TypeCameraPose { Default, Menu, Game, End, Shop, Custom };

    struct CameraPose {
        TypeCameraPose typeCameraPose = TypeCameraPose::Default;
        Vec3 position;  ///< Of the pose node, from the point that is followed.
        Quat rotation = kNoRotation;
        float fieldOfView = 0;  ///< Vertical, in degrees.

        VF_RECORD(typeCameraPose, position, rotation, fieldOfView)
    };

    /// The edges of a level in the world.
    struct LimitPosition {
        float left = 0;
        float right = 0;
        float down = 0;
        float top = 0;

        void SetLimitPosition(const LimitPosition& other) { *this = other; }

        VF_RECORD(left, right, down, top)
    };

    Ref<Node> poseT;
    Ref<Node> distanceT;
    Ref<Node> cameraT;
    Ref<Camera> camera;
    Ref<Animator> cameraAnim;
    Ref<PostProcess> postProcess;

    // Poses.

    std::vector<CameraPose> cameraPose;
    TypeCameraPose typeCurrentCamPose = TypeCameraPose::Default;
    Curve defaultInterpolationCurve = Curve::Linear(0, 1);  ///< Must end at 1, or a transition stops short.

    /// The index of the first pose of a type, or -1.
    int IdPose(TypeCameraPose type) const;
    /// An empty pose when there is none of that type.
    CameraPose GetCameraPose(TypeCameraPose type) const;
    /// Where the pose node is now.
    CameraPose GetCameraPosition() const;
    /// Keeps where the pose node is now as the pose of the current type.
    void SetCameraPose();

    // Each SetPosition does nothing for a type that has no pose.
    void SetPosition() { SetPosition(typeCurrentCamPose); }
    void SetPosition(TypeCameraPose type);
    void SetPosition(const CameraPose& pose);
    /// Eases to a pose over `time` game seconds, from wherever the camera is.
    void SetPosition(TypeCameraPose type, float time);
    void SetPosition(const CameraPose& pose, float time);
    /// Also runs `action` once, when a transition is `timeActiveAction` seconds old.
    void SetPosition(TypeCameraPose type, float time, std::function<void()> action, float timeActiveAction);
    void SetPosition(const CameraPose& pose, float time, std::function<void()> action, float timeActiveAction);
    /// The easing until the end of the next transition; nothing for the default.
    void SetInterpolationCurve(std::optional<Curve> curve) { interpolationCurve_ = std::move(curve); }
    void SetNextPose();
    bool isAnimCamPose() const { return transitioning_.IsRunning(); }

    // Shakes.

    /// A force of 1 is the rumble of a full beam.
    void ActiveShake(float shakeForce);
    void SetForceShake(float shakeForce);
    void DeactiveShake();
    /// One jolt, for a hit or an explosion.
    void Impact();
    bool isMove() const;
    void isMove(bool isMoving);

    // The screen.

    bool isView(Vec3 position) const;
    /// From 0 to 1 across the screen, with the depth in front of the camera as z.
    Vec3 ViewPosition(Vec3 position) const;
    Vec3 ClampRectPosition(Vec3 position) const { return ViewPosition(position); }
    /// In pixels.
    Vec2 ViewPosition2(Vec3 position) const;
    /// From pixels and a depth.
    Vec3 VievToWorldPosition(Vec3 screenPoint) const;
    /// Degrees off the rig's forward axis; negative in the left half of the screen.
    float GetAngle(Vec3 position) const;
    float GetAspectRatio() const;
    /// How many metres fit across the screen at the point that is followed.
    float GetWidthView() const;
    float GetMathWidthView(float distance) const;
    float GetDistanceView() const;
    float GetMathDistanceView(float width) const;
    static Vec3 Average(const std::vector<Ref<Node>>& nodes);
    static Vec3 Average(const std::vector<Ref<MobParameter>>& mobs);

    // Following. It keeps its pace in slow motion.

    Ref<Node> followT;
    Vec3 followNextPosition;  ///< Followed while there is no `followT`.
    Ref<Node> followRotationT;
    Vec3 followNextRotation;    ///< Faced while there is no `followRotationT`.
    float speedPosition = 10;   ///< Per second. Above 20 the camera no longer smooths anything.
    float speedRotation = 10;   ///< Per second.
    bool isPhysicTime = false;  ///< Moves in physics steps, to keep time with a target that does.
    bool isNoDelay = false;

    bool isFollowOffsetPosition = false;
    Vec3 followPositionOffset;  ///< Looks ahead: both the target and the end of this offset stay in the picture.

    bool isFollowMob = false;
    std::vector<Ref<MobParameter>> followMobs;  ///< The enemies to keep in the picture.
    float distancefollowMob = 1;  ///< Metres to the group's middle at which it no longer draws the camera.

    bool isFollowDistance = false;
    float distanceMin = 0;        ///< Metres, negative: how far the camera may slide back.
    float distanceMax = 0;        ///< Metres that it may slide forward.
    float speedMoveDistance = 0;  ///< Per second.
    float distanceWigthKof = 0;   ///< Metres of room around what is framed.
    float cameraWigthView = 0;    ///< Metres. Anything narrower, with its room, causes no slide.

    bool isMoveCameraWithoutArea = false;
    bool isWithoutAreaRadius = false;
    Vec2 cameraMoveArea;  ///< Half the size of the dead zone in metres; x is the radius of a round one.

    bool isPositionLimit = false;
    LimitPosition limitRect;
    Vec2 cameraViewArea;       ///< Metres that the rig stays inside the limits.
    Vec2 cameraViewAreaValue;  ///< Per axis: 0 stays half the view's width inside, 1 stays `cameraViewArea` inside.

    void ActiveFollow(Node* target) { ActiveFollow(target, speedPosition); }
    void ActiveFollow(Node* target, float speed);
    void ActiveFollow(Vec3 point) { ActiveFollow(point, speedPosition); }
    void ActiveFollow(Vec3 point, float speed);
    void SetFollow(Node* target) { followT = target; }
    void SetFollow(Vec3 point);
    Vec3 GetFollowPosition() const;
    void SetParentPosition(Vec3 point);
    void SetCurrentPositionToFollow();
    /// Stops following both position and direction.
    void DeactiveFollow() { following_.Stop(); }
    bool isFollow() const { return following_.IsRunning(); }

    void ActiveFollowRotation(Node* target, float speed);
    void ActiveFollowRotation(Vec3 direction, float speed);
    void SetFollowRotation(Node* target) { followRotationT = target; }
    void SetFollowRotation(Vec3 direction);
    void SetParentDirection(Vec3 direction) { node().Forward(direction); }
    void SetCurrentRotationToFollow();
    void DeactiveFollowRotation() { DeactiveFollow(); }

    void SetSpeedPosition(float speed) { speedPosition = speed; }
    void SetSpeedRotation(float speed) { speedRotation = speed; }
    void SetFollowPositionOffset(Vec3 offset) { followPositionOffset = offset; }
    void SetLimitRect(const LimitPosition& limits) { limitRect = limits; }

    bool IsDynamicMove() const { return isDynamicMove_; }
    /// Switches look-ahead, group framing, sliding back, the dead zone and the limits together.
    void IsDynamicMove(bool isDynamic);

    void AddFollowMob(MobParameter* mob);
    void RemoveFollowMob(const MobParameter* mob);
    void RemoveAllFollowMob() { followMobs.clear(); }

    /// How far the rig stays inside the limits on each axis.
    Vec2 CameraViewArea() const;

    // Turning the rig by dragging.

    float sensitivity = 1;  ///< Turn for a drag across the whole screen; multiplied by `cameraRotateInputKof`.
    float cameraRotateInputKof = 1;
    bool isDirectionLimit = false;
    Vec2 clampCamHDir{-1, 1};  ///< The lowest and highest y of the direction faced.
    bool isRotateCamera = false;

    void StartRotateCamera(Vec2 input);
    void DragRotateCamera(Vec2 input);
    void EndRotateCamera();

private:
    struct Transition {
        CameraPose from;
        CameraPose to;
        float seconds = 0;
        float elapsed = 0;
    };

    /// A point to look at, and how many metres around it must be seen.
    struct Framing {
        Vec3 point;
        float span = 0;
    };

    void ApplyPose(const CameraPose& pose);
    void AddTransitionAction(std::function<void()> action, float time);
    Routine ContinueTransition();
    void StepTransition();
    float WidthPerMetre() const;

    void StartFollowing();
    Routine Follow();
    void FollowStep(float seconds);
    Framing FrameTarget() const;
    Framing FollowMob(Vec3 target) const;
    Vec3 CameraPositionWithoutArea(Vec3 point) const;
    Vec3 ClampPositionParentLimit(Vec3 point) const;
    Vec3 DistancePosition(float span) const;
    Vec3 LimitDirection(Vec3 direction) const;

    Transition transition_;
    RoutineHandle transitioning_;
    std::optional<Curve> interpolationCurve_;
    std::vector<std::function<void()>> transitionActions_;
    float transitionActionTime_ = 0;
    RoutineHandle following_;
    bool isDynamicMove_ = false;
    Vec3 cameraDirection_;
    Vec2 prevCamInput_;
};

using TypeCameraPose = CameraManager::TypeCameraPose;
VF_ENUM(TypeCameraPose, Default, Menu, Game, End, Shop, Custom)

}  // namespace vf

/*
 * Tests small components that move, turn or reparent a node, each built from a short template and
 * judged by where the node ends up after some frames. Those that need a camera get it from the
 * scene context that SpawnCamera sets up, so it has to be spawned before them. Several tests slow
 * the time scale to show whether a component goes by frames, real time or game time.
 */
#include "core/camera/camera_manager.h"
#include "core/motion/follow_move_object.h"
#include "core/motion/follow_target.h"
#include "core/motion/timer_change_parent.h"
#include "engine/physics/rigid_body.h"
#include "support/test_world.h"

namespace vf {
namespace {

/// A scene context whose camera is the returned node.
Node& SpawnCamera(TestWorld& world) {
    return *world
                .Spawn(R"(
CoreGameLogic: {cameraManager: ./Rig}
children:
  Rig: {extends: templates/core/camera_rig}
)")
                .Find("Rig");
}

TEST(Motion, FollowersKeepTheirOffsets) {
    TestWorld world;
    Node& root = world.Spawn(R"(
children:
  Target: {position: [1, 0, 0]}
  Kept: {position: [1, 2, 0], FollowTarget: {target: ../Target}}
  ByFrame: {FollowPositionToTransform: {tr: ., followT: ../Target, offset: [0, 2, 0]}}
  ByStep: {FollowPositionToTransform: {tr: ., followT: ../Target, offset: [0, 2, 0], isFixedUpdate: true}}
)");
    // Kept is given no offset, so it needs this step to take (0, 2, 0) from where the two stand
    // before the target moves.
    world.Step();
    root.Find("Target")->Position({5, 5, 5});
    world.Step(2);
    for (const char* name : {"Kept", "ByFrame", "ByStep"})
        EXPECT_TRUE(Near(root.Find(name)->Position(), {5, 7, 5})) << name;
}

TEST(Motion, AFollowerWithNothingToFollowSaysSo) {
    TestWorld world;
    const auto& follower = world.Spawn<FollowTarget>("FollowTarget: {enable: true}");
    world.Step();
    // Without a target it switches itself off and logs the message once, not on every frame.
    EXPECT_FALSE(follower.enable);
    EXPECT_EQ(world.Logged("FollowTarget needs a target to be assigned"), 1);
}

TEST(Motion, ABackgroundLayerSlidesWithTheCameraBetweenItsLimits) {
    TestWorld world;
    Node& camera = SpawnCamera(world);
    // It moves the node that `tr` names, here a child, and keeps where it put it.
    Node& holder = world.Spawn(R"(
FollowMoveObject: {tr: ./Layer, horizontalMin: -1, horizontalMax: 1, followHorizontalMin: 0, followHorizontalMax: 8, verticalMin: 3, verticalMax: 9}
children: {Layer: {position: [0, 0, 30]}}
)");
    const auto& slider = *holder.Get<FollowMoveObject>();
    const Node& layer = *slider.tr;
    // The template names no followT; the slider takes the camera from the scene context.
    EXPECT_EQ(slider.followT.get(), &camera);
    // Camera positions from 0 to 8 map to layer positions from -1 to 1: 6 gives -1 + 6 / 8 * 2 =
    // 0.5, while -5 and 20 lie outside and stop at the ends.
    for (const auto& [cameraX, layerX] : {std::pair{-5.0f, -1.0f}, {6, 0.5f}, {20, 1}}) {
        camera.Position({cameraX, 4, 0});
        world.Step(2);
        EXPECT_TRUE(Near(layer.Position(), {layerX, 3, 30}));
        EXPECT_TRUE(Near(slider.postion, layer.Position()));
    }
    EXPECT_EQ(holder.Position(), Vec3{});
    EXPECT_TRUE(slider.isActive);
    holder.SetActive(false);
    EXPECT_FALSE(slider.isActive);
}

TEST(Motion, ADrifterComesRoundAgainFromTheOtherSide) {
    TestWorld world;
    SpawnCamera(world);
    const Node& cloud = world.Spawn("{position: [0, 7, 5], scale: 2, Move2dObject: {speedMove: 30, direction: -1}}");
    ASSERT_TRUE(world.RunUntil([&] { return cloud.Position().x < -10; }));
    const Vec3 scale = cloud.LocalScale();
    // It drifts to the left, so it can get beyond 10 only by being put back on the right, and
    // there it takes a new scale near the old one.
    ASSERT_TRUE(world.RunUntil([&] { return cloud.Position().x > 10; }));
    EXPECT_NE(cloud.LocalScale(), scale);
    EXPECT_NEAR(cloud.LocalScale().x, 2, 1);
    EXPECT_EQ(cloud.Position().y, 7);
}

TEST(Motion, ASignTurnsItsFrontToTheCamera) {
    TestWorld world;
    const Vec3 eye = SpawnCamera(world).Get<CameraManager>()->cameraT->Position();
    Node& sign = world.Spawn("RotateToCamera: {}");
    sign.Position(eye + Vec3(3, 0, 4));
    world.Step();
    // Forward points from the eye to the sign, away from the camera: (3, 0, 4) over its length of
    // 5.
    EXPECT_TRUE(Near(sign.Forward(), {0.6f, 0, 0.8f}));
}

TEST(Motion, AStartForceShovesOnce) {
    TestWorld world;
    const auto& body = world.Spawn<RigidBody>(R"(
RigidBody: {mass: 2, useGravity: false}
SphereCollider: {}
AddStartForce: {rb: ., startForce: [100, 100], forceDirection: [[5, 0, 0], [9, 0, 0]]}
)");
    world.Run(0.5f);
    // A force of 100 on a mass of 2 for 0.02 s gives 1; kept up for the whole half second it would
    // give 25. The direction drawn, 5 to 9 long, must not add its length.
    EXPECT_TRUE(Near(body.Velocity(), {1, 0, 0}, 0.01f));
}

TEST(Motion, ARotatorTurnsByFramesAndOverTheTop) {
    TestWorld world;
    Time::Scale(0.1f);
    const Node& wheel = world.Spawn("RotateObject: {axis: [4, 0, 0], isLocal: true}");
    // 45 frames of 4 degrees make 180, whatever the time scale, and the way there leads through
    // the vertical.
    world.Step(45);
    EXPECT_TRUE(Near(wheel.Up(), -kUp));
}

TEST(Motion, ATimerChangesTheParentInRealTime) {
    TestWorld world;
    Time::Scale(0.1f);
    Node& parent = world.Spawn("position: [3, 0, 0]");
    auto& timer = world.Spawn<TimerChangeParent>("TimerChangeParent: {}");
    Node& child = timer.node();
    timer.Active(1, &parent);
    // In game time less than 0.1 s would pass here, so the change before 1.1 s shows that the
    // timer ignores the scale.
    world.Run(0.9f);
    EXPECT_FALSE(child.Parent());
    world.Run(0.2f);
    EXPECT_EQ(child.Parent(), &parent);
    // The child keeps its place in the world, although its new parent stands at x = 3.
    EXPECT_TRUE(Near(child.Position(), {}));
}

TEST(Motion, TheCamerasStartIsMarked) {
    TestWorld world;
    world.Spawn("{position: [1, 2, 3], Camera: {}, MatchEditorCamera: {myCamera: .}}");
    world.Step();
    // The template holds no node of this name; the component adds it where the camera stands.
    EXPECT_TRUE(Near(Ref<Node>(world->SceneRoot().Find("CameraTargetTransform"))->Position(), {1, 2, 3}));
}

}  // namespace
}  // namespace vf

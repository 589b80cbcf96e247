/*
 * Drives one CameraManager, built from the rig template, through its poses, following, limits,
 * shaking and turning. SetPosition moves poseT locally while ActiveFollow moves the rig's own
 * node, so the tests read one or the other. Nearly all results are positions after a set time, and
 * a test that settles twice starts the second time from where the first ended.
 */
#include "core/camera/camera_manager.h"

#include "combat/health/mob_parameter.h"
#include "core/camera/camera_follow.h"
#include "engine/render/camera.h"
#include "support/test_world.h"

namespace vf {
namespace {

class CameraRig : public testing::Test {
protected:
    MobParameter& EnemyAt(Vec3 position) {
        // The camera target is the enemy's own node, so moving the node moves what the rig tries
        // to show.
        auto& enemy = world.Spawn<MobParameter>("MobParameter: {maxLive: 1, camTargetT: .}");
        enemy.node().Position(position);
        return enemy;
    }
    // Four seconds let the smoothed motion die down, so the result can be compared with an exact
    // resting place.
    Vec3 SettleOn(Vec3 point) {
        rig.ActiveFollow(point);
        world.Run(4);
        return rig.node().Position();
    }

    TestWorld world;
    CameraManager& rig = world.Spawn<CameraManager>("extends: templates/core/camera_rig");
};

TEST_F(CameraRig, AnInterruptedTransitionGoesOnWithoutAJumpAndRunsBothActionsOnce) {
    std::string ran;
    rig.SetPosition(TypeCameraPose::Menu);
    rig.SetPosition(
        TypeCameraPose::Game, 1, [&] { ran += "a"; }, 0.8f);
    world.Run(0.5f);
    const Vec3 halfway = rig.poseT->LocalPosition();
    // Half of the one-second transition is over, so the pose lies midway between its two ends.
    EXPECT_TRUE(Near(halfway, (rig.cameraPose[0].position + rig.cameraPose[1].position) / 2.0f, 0.1f));

    rig.SetPosition(
        TypeCameraPose::End, 1, [&] { ran += "b"; }, 0.6f);
    world.Step();
    // The new transition has to start from the point reached, not from the Game pose the first one
    // was heading for.
    EXPECT_TRUE(Near(rig.poseT->LocalPosition(), halfway, 0.01f));
    world.Run(0.5f);
    // Half a second into the second transition neither action has run, not even the first, asked
    // for about a second ago. By 1.1 s both have run, in the order they were given.
    EXPECT_EQ(ran, "");
    world.Run(0.6f);
    EXPECT_EQ(ran, "ab");
    EXPECT_FLOAT_EQ(rig.camera->fieldOfView, rig.GetCameraPose(TypeCameraPose::End).fieldOfView);
    EXPECT_FALSE(rig.isAnimCamPose());
}

TEST_F(CameraRig, ATransitionStartsAtOnceMayLeadToAnotherAndIsEndedByASnap) {
    world.Step();
    const auto leadOn = [&] { rig.SetPosition(TypeCameraPose::Shop, 1); };
    // With 0 as the last argument the action runs inside this call, and it calls SetPosition
    // itself, so Shop is already current when the call returns.
    rig.SetPosition(TypeCameraPose::Menu, 1, leadOn, 0);
    EXPECT_EQ(rig.typeCurrentCamPose, TypeCameraPose::Shop);
    world.Run(0.5f);
    const Vec3 end = rig.GetCameraPose(TypeCameraPose::Shop).position;
    // The move to Menu was replaced before it got anywhere, so the way to Shop is measured from
    // Game, where the rig stood.
    const Vec3 start = rig.GetCameraPose(TypeCameraPose::Game).position;
    EXPECT_TRUE(Near(rig.poseT->LocalPosition(), (start + end) / 2.0f, 0.2f));

    rig.SetPosition(TypeCameraPose::Game);
    // A second is enough for a transition left running to show itself by pulling the pose away
    // from Game.
    world.Run(1);
    EXPECT_TRUE(Near(rig.poseT->LocalPosition(), start));
}

TEST_F(CameraRig, AMissingPoseIsIgnoredAndCyclingWraps) {
    rig.SetPosition(rig.cameraPose.back());
    // Neither the snap nor the timed move to Custom may change the current pose. It stays the last
    // in the list, from which the next one is the first.
    rig.SetPosition(TypeCameraPose::Custom);
    rig.SetPosition(TypeCameraPose::Custom, 1);
    EXPECT_EQ(rig.typeCurrentCamPose, rig.cameraPose.back().typeCameraPose);
    rig.SetNextPose();
    EXPECT_TRUE(Near(rig.poseT->LocalPosition(), rig.cameraPose.front().position));
}

TEST_F(CameraRig, FollowsAtOnePaceWhateverTheTimeScale) {
    for (const bool isPhysicTime : {false, true}) {
        std::vector<float> reached;
        for (const float scale : {1.0f, 0.1f}) {
            // Stops following and returns to the origin, so that all four combinations of clock
            // and time scale cover the same way.
            rig.DeactiveFollow();
            rig.SetParentPosition({});
            rig.isPhysicTime = isPhysicTime;
            Time::Scale(scale);
            world.Step();
            rig.ActiveFollow(Vec3(10, 0, 0), 2);
            world.Run(0.5f);
            reached.push_back(rig.node().Position().x);
        }
        EXPECT_NEAR(reached[0], 6.5f, 0.3f);
        EXPECT_NEAR(reached[1], reached[0], 0.2f);
    }
}

TEST_F(CameraRig, TheDeadZoneHoldsUntilTheTargetLeavesIt) {
    rig.isMoveCameraWithoutArea = true;
    rig.cameraMoveArea = {2, 1};
    EXPECT_TRUE(Near(SettleOn({1, 1, 0}), {}));
    // The target is 5 away and the radius is 2, so the rig goes 3 along (0.6, 0.8), to (1.8, 2.4).
    // The earlier target, 1.41 away, lay inside the circle and moved nothing.
    EXPECT_TRUE(Near(SettleOn({3, 4, 0}), {1.8f, 2.4f, 0}));
    rig.isWithoutAreaRadius = false;
    // Now the area is a box and each axis counts by itself. In x the target is 1.8 away, within 2,
    // so x stays; in y it is 5.4 away, so the rig stops 1 short of -3, at -2.
    EXPECT_TRUE(Near(SettleOn({0, -3, 0}), {1.8f, -2, 0}));
}

TEST_F(CameraRig, StaysInsideTheLevelAndCentresOnANarrowOne) {
    rig.isPositionLimit = true;
    rig.SetLimitRect({-20, 20, 0, 30});
    // The edge of the view, not its centre, stops at the limit, so half the view's width comes off
    // the 20.
    EXPECT_TRUE(Near(SettleOn({50, -50, 0}), {20 - rig.GetWidthView() / 2, rig.cameraViewArea.y, 0}));
    rig.SetLimitRect({-2, 2, 0, 30});
    // A level 4 wide is narrower than the view, so x goes to its middle whatever the target, while
    // y still follows.
    EXPECT_TRUE(Near(SettleOn({-50, 10, 0}), {0, 10, 0}));
}

TEST_F(CameraRig, SlidesBackToShowAnEnemyAndReturnsWhenItIsGone) {
    rig.SetLimitRect({-50, 50, -50, 50});
    rig.IsDynamicMove(true);
    MobParameter& enemy = EnemyAt({8, 0, 0});
    const float restingWidth = rig.GetWidthView();
    SettleOn({});
    EXPECT_FALSE(rig.isView({8, 0, 0}));

    rig.AddFollowMob(&enemy);
    // Adding the same enemy twice must leave one entry in followMobs.
    rig.AddFollowMob(&enemy);
    SettleOn({});
    EXPECT_EQ(rig.followMobs.size(), 1u);
    EXPECT_NEAR(rig.GetWidthView(), 8 + rig.distanceWigthKof, 0.1f);
    EXPECT_TRUE(rig.isView({8, 0, 0}));
    EXPECT_TRUE(rig.isView({-0.5f, 0, 0}));

    enemy.node().Position({40, 0, 0});
    SettleOn({});
    EXPECT_TRUE(rig.isView({-0.5f, 0, 0})) << "the player comes first";

    // Nobody takes the enemy off the list, so the rig has to notice by itself that it is gone.
    enemy.node().Destroy();
    SettleOn({});
    EXPECT_NEAR(rig.GetWidthView(), restingWidth, 0.01f);
}

// The player at 0 and an enemy at 20 span 20 m, 14 more than the view shows: the centre at 10 gives way by all 14, to
// -4, past the player, and then comes back towards the player by 4 / 14 of the way.
TEST_F(CameraRig, AGroupTooWideForTheViewPushesTheCentrePastThePlayer) {
    rig.isFollowMob = rig.isNoDelay = true;
    rig.AddFollowMob(&EnemyAt({20, 0, 0}));
    const float overflow = 20 - rig.GetWidthView();
    ASSERT_GT(overflow, 10);
    const float centre = 10 - overflow;
    // With the figures above, -4 + 4 * 4 / 14 is about -2.86. The minus inside the product turns
    // the correction back towards the player at 0.
    EXPECT_NEAR(SettleOn({}).x, centre - centre * -centre / rig.distancefollowMob, 1e-3f);
}

TEST_F(CameraRig, ShakesByItsForceAndComesToRest) {
    // Keeps the largest gap seen over the frames, because a shake swings through rest and a single
    // sample could miss it.
    const auto farthestIn = [&](float seconds) {
        float farthest = 0;
        for (float time = 0; time < seconds; time += TestWorld::kFrame) {
            world.Step();
            farthest = std::max(farthest, Distance(rig.cameraT->Position(), rig.distanceT->Position()));
        }
        return farthest;
    };
    rig.ActiveShake(0.25f);
    const float gentle = farthestIn(1);
    rig.SetForceShake(1);
    EXPECT_GT(gentle, 0);
    // The force rises from 0.25 to 1, so the swing must grow fourfold.
    EXPECT_NEAR(farthestIn(1), 4 * gentle, 0.02f);
    rig.DeactiveShake();
    rig.Impact();
    EXPECT_GT(farthestIn(0.5f), 0.3f);
    // Each call moves time on: the first half second holds the impact, and this one must already
    // be still.
    EXPECT_LT(farthestIn(0.5f), 1e-4f);
}

TEST_F(CameraRig, ASecondCameraKeepsUpWithIt) {
    auto& second = world.Spawn<CameraFollow>("{Camera: {order: 1}, CameraFollow: {camera: .}}");
    second.followT = rig.poseT;
    second.followCamera = rig.camera;
    rig.SetPosition(TypeCameraPose::Menu, 1);
    world.Run(0.5f);
    // Compared in the middle of a transition, so a second camera lagging behind the rig would
    // show.
    EXPECT_TRUE(Near(second.camera->WorldToViewportPoint({1, 2, 0}), rig.ViewPosition({1, 2, 0})));
}

TEST_F(CameraRig, DraggingTurnsItWithinItsLimits) {
    rig.isDirectionLimit = true;
    rig.clampCamHDir = {-0.2f, 0};
    rig.StartRotateCamera({0, 0});
    rig.DragRotateCamera({540, 540});
    world.Run(2);
    // The drag is as long in y as in x, but the limits of -0.2 to 0 leave no tilt here, only the
    // turn of 45 degrees.
    EXPECT_TRUE(Near(rig.node().Forward(), Normalized(Vec3(1, 0, 1))));
    rig.EndRotateCamera();
    EXPECT_FALSE(rig.isFollow());
}

}  // namespace
}  // namespace vf

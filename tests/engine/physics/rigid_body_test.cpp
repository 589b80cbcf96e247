/*
 * Runs bodies and joints for a while and compares where they end up with results worked out by
 * hand. Forces, drag, resting, waking, moving scenery and the kinematic switch come first, then
 * fixed and ragdoll joints. Tests of waking first run long enough for the body to settle, then
 * change one thing and run on.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "support/test_world.h"

namespace vf {
namespace {

// Two thick and centred at -1, so its top is at y = 0 and a box of size 1 rests at 0.5.
constexpr auto kGround = "layer: Terrain\nBoxCollider: {size: [40, 2, 40]}\nposition: [0, -1, 0]";

TEST(RigidBody, AForceActsForOneStepAndSoIsWeakerInSlowMotion) {
    // With mass 4 and a step of 0.02 s, a force of 100 adds 100 / 4 * 0.02 = 0.5. At a quarter of
    // the speed the step covers 0.005 s and adds 0.125. The sudden modes ignore the step: an
    // impulse of 10 adds 10 / 4 = 2.5 at any time scale. The push along z must vanish, as that
    // axis is frozen.
    const struct {
        ForceMode mode;
        float timeScale;
        float speed;
    } cases[] = {{ForceMode::Force, 1, 0.5f},
                 {ForceMode::Force, 0.25f, 0.125f},
                 {ForceMode::Acceleration, 1, 2},
                 {ForceMode::Impulse, 0.1f, 2.5f},
                 {ForceMode::VelocityChange, 1, 10}};
    for (const auto& [mode, timeScale, speed] : cases) {
        TestWorld world;
        auto& body = world.Spawn<RigidBody>("RigidBody: {mass: 4, useGravity: false, freezePosition: [z]}");
        Time::Scale(timeScale);
        const bool isSudden = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
        body.AddForce(Vec3{1, 0, 1} * (isSudden ? 10.0f : 100.0f), mode);
        world.Run(0.2f);
        EXPECT_TRUE(Near(body.Velocity(), {speed, 0, 0}));
    }
}

TEST(RigidBody, DragAndAConstantForceSettleAtOneSpeed) {
    TestWorld world;
    auto& body =
        world.Spawn<RigidBody>("RigidBody: {mass: 2, drag: 4, useGravity: false}\nConstantForce: {force: [24, 0, 0]}");
    world.Run(3);
    // Drag balances the push where force = mass * drag * speed, so 24 / (2 * 4) = 3.
    EXPECT_TRUE(Near(body.Velocity(), {3, 0, 0}, 0.01f));
}

TEST(RigidBody, RestsOnItsChildCollidersOnlyWhereTheLayersTouch) {
    TestWorld world;
    world.Spawn(kGround);
    Node& table = world.Spawn(R"(
position: [0, 3, 0]
scale: 2
RigidBody: {}
children:
  Left: {layer: DynamicObject, position: [-1, -0.5, 0], BoxCollider: {}}
  Right: {layer: DynamicObject, position: [1, -0.5, 0], BoxCollider: {}})");
    world.Run(4);
    // Scale 2 puts the legs' centres 1 below the table and their undersides 2 below, so it stands
    // at y = 2.
    EXPECT_TRUE(Near(table.Position(), {0, 2, 0}, 0.05f));
    // The legs change layer while the table is at rest, so it must also wake to fall through.
    for (const auto& leg : table.Children()) leg->SetLayer("NoDO");
    world.Run(1);
    EXPECT_LT(table.Position().y, -2);
}

TEST(RigidBody, ASleepingBodyFallsWhenWhatHoldsItChanges) {
    const std::function<void(Node&)> changes[] = {
        [](Node& ground) { ground.Destroy(); },
        [](Node& ground) {
            ground.Position({0, -30, 0});
        },
        [](Node&) {
            Physics::Gravity({0, 9, 0});
        },
    };
    for (const auto& change : changes) {
        TestWorld world;
        Node& ground = world.Spawn(kGround);
        Node& box = world.Spawn("RigidBody: {}\nBoxCollider: {}\nposition: [0, 0.5, 0]");
        world.Run(4);
        change(ground);
        world.Run(1);
        // The last change sends the box upwards, hence the absolute value. A box that stayed
        // asleep would still be at 0.5.
        EXPECT_GT(std::abs(box.Position().y), 3);
    }
}

TEST(RigidBody, MovingSceneryCarriesWhatLiesOnItAndATeleportFlingsNothing) {
    TestWorld world;
    Node& lift = world.Spawn(kGround);
    auto& box = world.Spawn<RigidBody>("RigidBody: {}\nBoxCollider: {}\nposition: [0, 0.5, 0]");
    Node& fist = world.Spawn("RigidBody: {isKinematic: true}\nSphereCollider: {}\nposition: [-15, 2.5, 0]");
    for (int frame = 0; frame < 120; ++frame) {
        // The ground has no body and is moved through its node, one unit a second, so two seconds
        // lift the box from 0.5 to 2.5.
        lift.Position(lift.Position() + kUp * TestWorld::kFrame);
        world.Step();
    }
    world.Run(1);
    EXPECT_NEAR(box.node().Position().y, 2.5f, 0.05f);

    // A jump of about 14 metres in one go. Taken as motion within a frame it would be over 800
    // metres a second, and the box would be thrown far beyond the limit below.
    fist.Position(box.node().Position() - kRight * 0.9f);
    world.Run(0.1f);
    EXPECT_LT(Length(box.Velocity()), 2);
}

TEST(RigidBody, TheKinematicSwitchStopsItAndLetsItFallFromWhereItWasPut) {
    TestWorld world;
    auto& body = world.Spawn<RigidBody>("RigidBody: {velocity: [5, 0, 0]}\nSphereCollider: {}");
    world.Run(0.5f);
    body.IsKinematic(true);
    body.node().Position({0, 20, 0});
    // A kinematic body ignores forces, and this one must not be saved up for later either.
    body.AddForce({1000, 0, 0});
    world.Run(0.5f);
    EXPECT_TRUE(Near(body.node().Position(), {0, 20, 0}));
    body.IsKinematic(false);
    world.Run(1);
    // A fall of one second from rest covers about 5. With x still at 0, neither the old speed of 5
    // nor the force has come back.
    EXPECT_TRUE(Near(body.node().Position(), {0, 15, 0}, 0.25f));
}

TEST(Joint, AFixedJointCarriesABodyUntilItIsReleased) {
    TestWorld world;
    auto& hand = world.Spawn<RigidBody>("RigidBody: {isKinematic: true}");
    Node& gun = world.Spawn("RigidBody: {}\nBoxCollider: {size: 0.4}\nposition: [0.3, 0, 0]");
    auto& joint = gun.Add<FixedJoint>();
    // Connected while the gun is 0.3 to the right of the hand, and that offset is what the joint
    // keeps.
    joint.ConnectedBody(&hand);
    world.Run(4);
    for (int frame = 1; frame <= 90; ++frame) {
        hand.node().Rotation(Euler(0, 0, static_cast<float>(frame)));
        hand.node().Position(kRight * static_cast<float>(frame) / 30.0f);
        world.Step();
    }
    world.Run(0.5f);
    // The hand ends at x = 3 turned by 90 degrees, which swings the offset from 0.3 right to 0.3
    // up.
    EXPECT_TRUE(Near(gun.Position(), {3, 0.3f, 0}, 0.03f));

    hand.node().Destroy();
    world.Run(1);
    // With the hand gone the joint must let go, not hold the gun to the place where it was.
    EXPECT_LT(gun.Position().y, -3);
}

TEST(Joint, AKneeBendsOneWayOnly) {
    // Gravity is used as the pull. Bending runs from 60 - 60 = 0 to 60 + 60 = 120, so a pull
    // backwards lets the shin hang at 90, a pull forwards is stopped at 0, and a sideways one ends
    // at the side limit of 20.
    for (const auto& [pull, expected] : {std::pair{Vec3{0, 0, -9}, 90.0f}, {{0, 0, 9}, 0.0f}, {{9, 0, 0}, 0.0f}}) {
        TestWorld world;
        Physics::Gravity(pull);
        Node& thigh = world.Spawn(R"(
RigidBody: {isKinematic: true}
children:
  Shin:
    RigidBody: {drag: 3}
    CapsuleCollider: {center: [0, -0.3, 0], radius: 0.1, height: 0.6}
    RagdollJoint: {connectedBody: .., bendMiddle: 60, bendLimit: 60, sideLimit: 20})");
        world.Run(4);
        const Node& shin = thigh.Child(0);
        // Whatever the pull, the shin's origin must stay on the joint.
        EXPECT_TRUE(Near(shin.Position(), {}, 0.01f));
        if (pull.x == 0) {
            EXPECT_NEAR(DeltaAngle(0, SignedAngle(kUp, shin.Up(), kRight)), expected, 6);
        } else {
            // The shin hangs along its own down, so leaning towards +x tips its up towards -x; the
            // arcsine turns that into degrees.
            EXPECT_NEAR(std::asin(-shin.Up().x) * kRadToDeg, 20, 6);
        }
    }
}

}  // namespace
}  // namespace vf

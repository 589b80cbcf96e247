/*
 * Knocks physical figures about and checks that their ragdolls settle, hold together, get up in
 * place and leave their surroundings calm. A figure has two sets of bones, the animated ones and
 * the simulated ones, and the tests compare the two or read the speeds of the simulated bodies.
 * ApplyHeavyHit takes an aim marker, a damage and a push, and starts most of the falls; a damage
 * of 1000 kills, since a body here has 100 health.
 */
#include "combat/body/bone.h"
#include "combat/body/face.h"
#include "combat/body/ragdol_manager.h"
#include "combat/health/aim_marker.h"
#include "combat/health/hit_rule.h"
#include "combat/health/knock_down.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/sandbox.h"

namespace vf {
namespace {

// Adds a rig as a child, for the tests that need the figure to be animated before or after its
// fall.
constexpr auto kAnimated = "children: {Rig: {extends: templates/figures/fighter_rig}}";

// Used as a measure of rest: a body is calm only when its fastest limb is slow.
float FastestLimb(const MobParameter& body) {
    float speed = 0;
    for (const AimMarker* marker : body.aimMarkers) speed = std::max(speed, Length(marker->bone->boneRb->Velocity()));
    return speed;
}

/// Metres by which the most stretched joint has come apart.
float WidestJoint(const MobParameter& body) {
    float gap = 0;
    for (size_t i = 1; i < body.aimMarkers.size(); ++i) {
        const Bone& bone = *body.aimMarkers[i]->bone;
        // Local positions are compared, so turning a joint costs nothing and only a shift away
        // from its parent counts. The marker at index 0 is left out.
        gap = std::max(gap, Distance(bone.ragdolT->LocalPosition(), bone.animT->LocalPosition()));
    }
    return gap;
}

TEST(Ragdoll, StaysCalmOnTheGroundWhenSlowMotionShortensTheStep) {
    Sandbox world;
    world.AddGround();
    // Bind pose, so that the fall does not depend on the animations.
    std::vector<const MobParameter*> bodies;
    for (const float push : {1000.0f, 3000.0f, -5000.0f, 9000.0f}) {
        // Dividing the push by 200 also spreads the bodies out, at x = 5, 15, -25 and 45, so they
        // do not fall on each other.
        const MobParameter* body = bodies.emplace_back(&world.AddBody({push / 200, 0.5f, 0}));
        ApplyHeavyHit(*body->aimMarkers[1], 1000, Vec3{push, 0, 2000});
    }
    // Steps the world and returns the top limb speed over all bodies and frames, so a single
    // twitch is enough to fail a check.
    const auto fastestOver = [&](int frames) {
        float fastest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            world.Step();
            for (const MobParameter* body : bodies) fastest = std::max(fastest, FastestLimb(*body));
        }
        return fastest;
    };
    // Lying, but not asleep yet.
    while (fastestOver(10) >= 0.2f) ASSERT_LT(Time::Now(), 7) << "they never come to rest";
    // The bodies are just below 0.2 m/s here. Neither the shorter steps of slow motion nor the
    // return to full steps may stir them above 0.3.
    Time::Scale(0.1f);
    EXPECT_LT(fastestOver(60), 0.3f);
    Time::Scale(1);
    EXPECT_LT(fastestOver(60), 0.3f);
}

TEST(Ragdoll, HoldsTogetherUnderTheHardestHitOnAnyLimb) {
    for (const size_t limb : {1, 2, 4, 10}) {
        Sandbox world;
        world.AddGround();
        MobParameter& body = world.AddBody({0, 1, 0}, kAnimated);
        world.Run(0.3f);
        ApplyHeavyHit(*body.aimMarkers[limb], 1000, kRight * 80000.0f);
        float widest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            world.Step();
            widest = std::max(widest, WidestJoint(body));
        }
        // Joints may give by up to 25 cm during the blow, but by the last frame they must have
        // closed to within 3 cm.
        EXPECT_LT(widest, 0.25f) << "limb " << limb;
        EXPECT_LT(WidestJoint(body), 0.03f) << "limb " << limb;
        // Shows that the hit really threw the body and that it did not go through the ground.
        EXPECT_GT(body.MainBonePosition().x, 2) << "limb " << limb;
        EXPECT_GT(body.MainBonePosition().y, 0) << "limb " << limb;
    }
}

TEST(Ragdoll, GetsUpWhereItLiesAfterTheLastHit) {
    Sandbox world;
    world.AddGround();
    MobParameter& body = world.AddBody({}, Concat("Unconscious: {unconsciousTime: 1}\n", kAnimated));
    int recoveries = 0;
    body.node().Get<KnockDown>()->onUnconsciousExit.Add([&] { ++recoveries; });

    ApplyHeavyHit(*body.aimMarkers[1], 1, kRight * 20000.0f);
    EXPECT_EQ(body.node().Get<Face>()->Shown(), TypeFace::Crying);
    world.Run(0.8f);
    // A second hit, without a push, lands 0.8 s into an unconscious time of 1 s and must restart
    // the clock. At 1.7 s the body is therefore still out, though the first hit alone would have
    // let it wake at 1.0 s. It is due at 1.8 s, inside the 0.2 s allowed below.
    ApplyHeavyHit(*body.aimMarkers[1], 1, {});
    world.Run(0.9f);
    EXPECT_TRUE(body.isUnconscious);
    const Vec3 lying = body.MainBonePosition();
    EXPECT_GT(lying.x, 2);

    ASSERT_TRUE(world.RunUntil([&] { return !body.isUnconscious; }, 0.2f));
    EXPECT_TRUE(Near(body.MainBonePosition(), lying, 0.2f)) << "it must not jump";
    world.Run(1);
    // Two hits in one spell on the ground lead to a single recovery.
    EXPECT_EQ(recoveries, 1);
    // The root has to move to where the ragdoll lay; left at the origin, it would pull the figure
    // back there as it stood up.
    EXPECT_NEAR(body.node().Position().x, lying.x, 0.2f);
    EXPECT_EQ(body.node().Position().z, 0);
    EXPECT_FALSE(body.node().Get<RigidBody>()->IsKinematic());
    for (const Bone* bone : body.node().Get<RagdolManager>()->bones) {
        EXPECT_TRUE(Near(bone->ragdolT->Position(), bone->animT->Position(), 0.05f)) << bone->node().Name();
    }
}

TEST(Ragdoll, AnAnimatedLimbEasesACrateAsideWithoutKickingIt) {
    Sandbox world;
    // With no gravity the crate hangs still, so whatever motion it gains comes from the limb.
    Physics::Gravity({});
    MobParameter& body = world.AddBody();
    const Node& crate = world.Place("props/crate", {1.7f, 1.3f, 0});
    Node& hips = *body.node().Find("Rig/Pelvis");
    for (int frame = 0; frame < 30; ++frame) {
        // Moves the hips by hand at 15 m/s towards the crate. The crate must be pushed aside at
        // less than 3 m/s and not take on the speed of the limb.
        hips.Position(MoveTowards(hips.Position(), {1.2f, 1, 0}, 15 * TestWorld::kFrame));
        world.Step();
        ASSERT_LT(Length(crate.Get<RigidBody>()->Velocity()), 3);
    }
    EXPECT_GT(Distance(crate.Position(), {1.7f, 1.3f, 0}), 0.2f);
    EXPECT_EQ(body.live(), 100);
}

TEST(Ragdoll, TheDeadStayDownAndALockedBoneKeepsItsState) {
    Sandbox world;
    world.AddGround();
    MobParameter& body = world.AddBody();
    Bone& locked = *body.aimMarkers[4]->bone;
    // Set before the hits, because the lock must keep the bone kinematic when the rest of the body
    // goes limp.
    locked.isLock = true;
    ApplyHeavyHit(*body.aimMarkers[0], 1, {});
    ApplyHeavyHit(*body.aimMarkers[0], 1000, {});
    world.Run(3);
    EXPECT_FALSE(body.MainBone()->IsKinematic());
    // Death is not a form of unconsciousness: the flag is clear although the body stays limp, so
    // no recovery is pending.
    EXPECT_FALSE(body.isUnconscious);
    EXPECT_TRUE(locked.boneRb->IsKinematic());
}

TEST(Ragdoll, SwitchingOffAStandingFigureLeavesItWhereItIs) {
    Sandbox world;
    const MobParameter& body = world.AddBody({3, 2, 0});
    // The ragdoll was never switched on, so there is no fall to recover from and the root must not
    // be moved.
    body.node().Get<RagdolManager>()->ActiveRagdol(false);
    EXPECT_TRUE(Near(body.node().Position(), {3, 2, 0}));
}

}  // namespace
}  // namespace vf

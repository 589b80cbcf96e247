/*
 * Checks how one body keeps its live points, its flash and outline, and its dissolving and
 * inflating states. The tests call MobParameter directly, let the world run for a set time, and
 * read either its fields or the material that is actually drawn. Most effects wear off over time,
 * so the run lengths are chosen to fall just before or after a known moment.
 */
#include "combat/health/aim_marker.h"
#include "core/time/time_manager.h"
#include "engine/physics/joint.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/sandbox.h"

namespace vf {
namespace {

// Reads the first renderer only, so the body must have at least one.
const Material& SkinOf(const MobParameter& body) { return body.skinnedMeshRenderers.front()->DrawnMaterial(); }

// The fatal blow reports "dead" before its own "hit typed". The next blow and the negative live
// then add nothing, as the body is already dead. A hit without a type, like the first, stays
// silent on onTypeDamage.
TEST(MobParameter, DiesOnceAndOnlyTheLivingReportHits) {
    Sandbox world;
    world.Spawn("TimeManager: {}");
    MobParameter& body = world.AddBody({}, "MobParameter: {isSlowMoOnDead: true}");
    std::string story;
    body.onDamage.Add([&] { story += "hit "; });
    body.onTypeDamage.Add([&] { story += "typed "; });
    body.onDead.Add([&] {
        story += "dead ";
        // Setting live to 0 from inside the death handler checks that death does not announce
        // itself again.
        body.live(0);
    });
    body.Damage(40);
    body.Damage(60, 1);
    body.Damage(5, 1);
    body.live(-3);
    EXPECT_EQ(story, "hit dead hit typed ");
    EXPECT_EQ(body.live(), 0);
    world.Run(0.5f);
    EXPECT_NEAR(Time::Scale(), 0.1f, 0.01f);

    // Once live is restored and StartUp has run, the body can die and report it a second time.
    body.live(20);
    body.StartUp();
    body.Damage(25);
    EXPECT_EQ(story, "hit dead hit typed dead hit ");
}

// The flash falls from 1 to 0 over impactTime. At 0.25 s after the second hit it reads 0.75; had
// the first flash simply run on, it would read 0.25.
TEST(MobParameter, AHitFlashesOnlyItsOwnBodyAndASecondHitRestartsTheFlash) {
    Sandbox world;
    MobParameter& body = world.AddBody({}, "MobParameter: {impactTime: 1}");
    const MobParameter& bystander = world.AddBody({5, 0, 0});
    body.Damage(1);
    world.Run(0.5f);
    body.Damage(1);
    world.Run(0.25f);
    EXPECT_NEAR(SkinOf(body).GetFloat("_IntensityFillColor"), 0.75f, 0.03f);
    EXPECT_EQ(SkinOf(bystander).GetFloat("_IntensityFillColor"), 0);
    world.Run(0.8f);
    EXPECT_EQ(SkinOf(body).GetFloat("_IntensityFillColor"), 0);
}

TEST(MobParameter, TheHighlightFadesUnlessItComesBack) {
    Sandbox world;
    MobParameter& body = world.AddBody({}, "MobParameter: {isOutline: true, outlineWigth: 12, defaultOutlineWigth: 5}");
    body.isSelect(true);
    body.isSelect(false);
    world.Run(0.1f);
    EXPECT_NEAR(SkinOf(body).GetFloat("_Outline"), 7, 1.5f);
    // Selecting again in mid-fade must cancel the fade, or the width would sink to 5 during the
    // next half second.
    body.isSelect(true);
    world.Run(0.5f);
    EXPECT_EQ(SkinOf(body).GetFloat("_Outline"), 12);
    body.isSelect(false);
    world.Run(0.5f);
    EXPECT_EQ(SkinOf(body).GetFloat("_Outline"), 5);
}

TEST(MobParameter, DissolvingWearsOffBelowOneAndKillsAtOne) {
    Sandbox world;
    MobParameter& body = world.AddBody({}, "MobParameter: {minusDisolveFactor: 0.5}");
    // At 0.5 a second, 0.8 falls to 0.3 after one second and stops at 0 in the next instead of
    // going negative.
    body.AddDisolveFactor(0.8f);
    world.Run(1);
    EXPECT_NEAR(SkinOf(body).GetFloat("_Cutoff"), 0.3f, 0.02f);
    world.Run(1);
    EXPECT_EQ(body.disolveFactor(), 0);
    body.AddDisolveFactor(1);
    EXPECT_FALSE(body.isLive());
    EXPECT_FALSE(body.node().IsActive());
}

TEST(MobParameter, AFullyInflatedBodyFliesUntilItIsEmptyUnlessSomethingHoldsIt) {
    Sandbox world;
    MobParameter& body =
        world.AddBody({}, "Spherify: {}\nMobParameter: {spherifyDeformer: ., minusSpherifyFactor: 0.5}");
    body.ActiveDeformer(true);
    // A joint on any one marker, or isLock, keeps a full body from taking off. UnfollowAimMakers
    // clears the joint, so the second attempt tests the lock alone.
    body.aimMarkers[2]->fixedJoints.emplace_back(&body.aimMarkers[2]->node().Add<FixedJoint>());
    body.AddSpherifyFactor(3);
    EXPECT_FALSE(body.isRandomFly);
    body.UnfollowAimMakers();
    body.isLock = true;
    body.AddSpherifyFactor(3);
    EXPECT_FALSE(body.isRandomFly);

    body.isLock = false;
    // Adding 3 fills the factor only to 1, which lasts 1 / 0.5 = 2 s. The flight is therefore
    // still on at 1.9 s and over at 2.1 s.
    body.AddSpherifyFactor(3);
    world.Run(1.9f);
    EXPECT_TRUE(body.isRagdol());
    EXPECT_GT(Distance(body.MainBonePosition(), kUp), 1);
    world.Run(0.2f);
    EXPECT_FALSE(body.isRandomFly);
    EXPECT_FALSE(body.isRagdol());
}

}  // namespace
}  // namespace vf

// The pieces of grunts and civilians, one at a time.

#include "combat/body/bone.h"
#include "combat/health/aim_marker.h"
#include "combat/health/hit_rule.h"
#include "combat/projectiles/blast_bullet.h"
#include "core/context/core_game_logic.h"
#include "enemies/props/enemy_armor.h"
#include "enemies/props/gun_object.h"
#include "enemies/props/shield_bullet.h"
#include "enemies/simple/civilian.h"
#include "enemies/simple/enemy_default.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "support/sandbox.h"

namespace vf {
namespace {

/// Flat ground, with a fight running on it.
struct Yard : Sandbox {
    // The game flag is raised before a test places anything, so whatever is added later finds a
    // fight already running.
    Yard() {
        AddGround();
        CoreGameLogic::coreIns->isGame = true;
    }

    // T is looked up in the placed prefab's hierarchy and dereferenced at once, so the named kind
    // has to contain one. The world has already advanced one frame when the caller gets the
    // reference.
    template <class T = EnemyDefault>
    T& Add(const std::string& kind, const std::string& overrides = "") {
        Node& node = Place("enemies/" + kind, {}, overrides);
        Step();
        return *node.GetInChildren<T>();
    }

    // foot.y is ignored: the box is 4 high and centred at height 2, so it spans 0 to 4 whatever
    // the caller passes.
    void AddPost(Vec3 foot, float width) {
        Spawn(Concat("layer: Terrain\nposition: [", foot.x, ", 2, ", foot.z, "]\nBoxCollider: {size: [", width, ", 4, ",
                     width, "]}"));
    }

    /// A missile with a body of its own, flying along x.
    RigidBody& Hurl(const std::string& tag, Vec3 from) {
        // The z of the start point is ignored and written as 0. Without gravity the missile keeps
        // its height, so its place can be worked out from the speed alone: 8 m for each second of
        // free flight. The marker points at the MobParameter on the same node.
        return *Spawn(Concat("tag: ", tag, "\nposition: [", from.x, ", ", from.y, ", 0]\n", R"(
RigidBody: {useGravity: false, velocity: [8, 0, 0]}
SphereCollider: {radius: 0.2}
AimMarker: {mobParameter: .}
MobParameter: {live: 1, velocityDamage: 100})"))
                    .Get<RigidBody>();
    }
};

TEST(ObstacleAvoidance, SwervesAwayFromTheRayThatTouches) {
    // swerve is the expected sideways (x) part of the correction for a walker facing along z;
    // positive means towards +x.
    struct Case {
        int rays;
        Vec3 post;
        float swerve;
    };
    // With three rays a post on the left pushes right (+2), one on the right pushes left (-2), and
    // one dead ahead goes to the right. With a single ray the post at x = -1 goes unnoticed and
    // the correction is 0, while the one ahead still gives 2.
    for (const Case& c : {Case{3, {-1, 0, 1}, 2}, Case{3, {0, 0, 1.5f}, 2}, Case{3, {1, 0, 1}, -2},
                          Case{1, {0, 0, 1.5f}, 2}, Case{1, {-1, 0, 1}, 0}}) {
        SCOPED_TRACE(Concat(c.rays, " rays, post at x = ", c.post.x));
        Yard yard;
        yard.AddPost(c.post, 0.4f);
        // avoidingKof is 2, which is the size of every non-zero swerve in the table; change one
        // and the other must follow.
        auto& walker = yard.Add("grunts/gunner", Concat("rotation: 0\nEnemyDefault: {avoidingLayer: [Terrain], "
                                                        "avoidingRayOffset: [0, 1], avoidingKof: 2, rayAvoidingCount: ",
                                                        c.rays, "}"));
        EXPECT_NEAR(walker.GetAvoidingObstaclesCorrection(kForward).x, c.swerve, 0.01f);
    }
}

// The post is 2 wide and centred at x = 3, so its near face at x = 2 bars the straight way to x =
// 30. The walker must still stand after 3 seconds and be down within 7 more, which puts the
// time-out between 3 and 10 seconds. Both kinds fall; what differs is whether they are alive
// afterwards.
TEST(StuckWalker, AGruntDiesAndACivilianIsOnlyJolted) {
    for (const bool isGrunt : {true, false}) {
        Yard yard;
        yard.AddPost({3, 0, 0}, 2);
        auto& walker = yard.Add<WaypointWalker>(isGrunt ? "grunts/patrol_gunner" : "civilians/running");
        walker.StartAction();
        walker.SetTarget({30, 0, 0}, {30, 0, 0});
        yard.Run(3);
        EXPECT_TRUE(walker.IsStanding());
        ASSERT_TRUE(yard.RunUntil([&] { return !walker.IsStanding(); }, 7));
        EXPECT_EQ(walker.mobParameter->isLive(), !isGrunt);
    }
}

TEST(Grunt, FiresNothingWhileKnockedDownAndAttacksAgainAfterwards) {
    Yard yard;
    auto& gunner = yard.Add("grunts/gunner");
    int shots = 0;
    gunner.onShotAction.Add([&] { ++shots; });
    gunner.StartAction();
    // Used as a RunUntil condition, this also acts: every check sets the target and the attack
    // flag again, until the turn towards the target is done. The wait therefore ends with the
    // gunner aimed and, as the count below proves, before a shot.
    const auto attack = [&] {
        gunner.target2 = {20, 1, 0};
        gunner.isAction = true;
        return gunner.isDoneRotareTarget;
    };
    ASSERT_TRUE(yard.RunUntil(attack));
    // Switching the ragdoll on and straight off again knocks the gunner down and lets it recover
    // with no frame in between. The attack under way must still be dropped without a shot.
    gunner.mobParameter->isRagdol(true);
    gunner.mobParameter->isRagdol(false);
    ASSERT_TRUE(yard.RunUntil([&] { return !gunner.isAction; }));
    EXPECT_EQ(shots, 0);
    ASSERT_TRUE(yard.RunUntil(attack));
    // One second is enough for exactly one shot, so this catches both a gunner that stays blocked
    // and one that also fires the attack it had lost.
    yard.Run(1);
    EXPECT_EQ(shots, 1);
}

TEST(Grunt, StopsWalkingWhileItIsInflatedOrDissolving) {
    for (const bool isInflated : {true, false}) {
        Yard yard;
        auto& grunt = yard.Add("grunts/patrol_gunner");
        // Both afflictions take an amount, where 0 means cured, so the same steps serve for
        // either.
        const auto afflict = [&](float amount) { isInflated ? grunt.Inflate(amount) : grunt.Disolve(amount); };
        // Measuring moves the world on by a second, so every call covers a new stretch of the
        // walk.
        const auto metresInASecond = [&] {
            const float before = grunt.node().Position().x;
            yard.Run(1);
            return grunt.node().Position().x - before;
        };
        grunt.StartAction();
        grunt.SetTarget({10, 0, 0}, {10, 0, 0});
        yard.Run(1);
        afflict(0.5f);
        // Half a second is left for the grunt to come to rest before measuring, since the check
        // allows no more than 0.1 m of drift.
        yard.Run(0.5f);
        EXPECT_NEAR(metresInASecond(), 0, 0.1f);
        afflict(0);
        EXPECT_GT(metresInASecond(), 1);
    }
}

// isMove drops during the flinch while the body keeps travelling, so the flag alone can't tell
// whether a grunt is in motion. Position is what proves the walk: over 0.5 m in 0.4 seconds.
TEST(Grunt, WalksOnThroughAFlinch) {
    Yard yard;
    auto& grunt = yard.Add("grunts/patrol_gunner");
    grunt.StartAction();
    grunt.SetTarget({10, 0, 0}, {10, 0, 0});
    yard.Run(1);
    const float before = grunt.node().Position().x;
    grunt.SetImpact(0);
    yard.Run(0.4f);
    EXPECT_FALSE(grunt.isMove) << "still flinching";
    EXPECT_GT(grunt.node().Position().x - before, 0.5f);
}

TEST(Grunt, OnlyAGunnerEndsItsAttackByTheGunsRules) {
    // Writing out the type of the first pair is enough for the compiler to deduce the list; the
    // second may stay a bare brace.
    for (const auto& [kind, ends] : {std::pair{"grunts/gunner", true}, {"grunts/shield_thrower", false}}) {
        SCOPED_TRACE(kind);
        Yard yard;
        auto& grunt = yard.Add(kind);
        grunt.StartAction();
        grunt.isAction = true;
        grunt.EndShotTimer();
        EXPECT_EQ(grunt.isAction, !ends);

        // The first half has already cleared isAction for the gunner, so both flags are raised
        // again before the second way of ending an attack is tried.
        grunt.isAction = grunt.isDoneRotareTarget = true;
        grunt.typeMove = TypeEnemyMove::Walk;  // a walker would end it at once
        grunt.Inflate(0);
        EXPECT_EQ(grunt.isAction, !ends);
    }
}

// An armed gunner ignores the order to walk to x = 4 and stays at 0. After DeactiveShotAction the
// same order is given again and it goes. The direct call to ShotAnimAction then shows that even a
// shot asked for outright raises no shot event.
TEST(Grunt, OneThatLosesItsGunLeavesItsPostAndShootsNoMore) {
    Yard yard;
    auto& gunner = yard.Add("grunts/gunner");
    int shots = 0;
    gunner.onShotAction.Add([&] { ++shots; });
    gunner.StartAction();
    gunner.SetTarget({4, 0, 0}, {4, 0, 0});
    yard.Run(1);
    EXPECT_NEAR(gunner.node().Position().x, 0, 0.05f);

    gunner.DeactiveShotAction();
    gunner.SetTarget({4, 0, 0}, {4, 0, 0});
    yard.Run(3);
    gunner.ShotAnimAction();
    EXPECT_NEAR(gunner.node().Position().x, 4, 0.3f);
    EXPECT_EQ(shots, 0);
}

TEST(CarriedProp, StaysInTheHandThroughAFallAndIsDroppedForGood) {
    Yard yard;
    auto& gun = yard.Add<GunObject>("grunts/gunner");
    // The grip is remembered before the fall, so the gun can be compared with the hand it started
    // in.
    const Node* grip = gun.node().Parent();
    const auto& gunner = *gun.node().GetInParents<EnemyDefault>();
    // Two blows land in a row, yet one joint is expected below: a repeated knock-down must not add
    // a second.
    for (int blow = 0; blow < 2; ++blow) ApplyHeavyHit(*gunner.mobParameter->aimMarkers[1], 1, {9000, 4000, 0});
    yard.Run(0.8f);
    EXPECT_FALSE(gun.rb->IsKinematic());
    EXPECT_EQ(gun.node().GetAll<FixedJoint>().size(), 1);
    // The tolerance is loose here because a joint between moving bodies gives a little. Once the
    // gunner is up, the default one applies.
    EXPECT_TRUE(Near(gun.node().Position(), grip->Position(), 0.15f));

    ASSERT_TRUE(yard.RunUntil([&] { return gunner.IsStanding(); }));
    yard.Run(1);
    EXPECT_TRUE(Near(gun.node().Position(), grip->Position()));

    gun.Deactive();
    // Switching the joint on and off is what a later fall and recovery would do. After Deactive
    // neither may bring the gun back: it has to lie near the ground, outside the gunner's
    // hierarchy.
    gun.ActiveFixedJoint(true);
    gun.ActiveFixedJoint(false);
    yard.Run(2);
    EXPECT_LT(gun.node().Position().y, 0.7f);
    EXPECT_FALSE(gun.node().IsWithin(&gunner.node()));
}

TEST(ThrownShield, TurnsBackAtItsRangeOrAtAnArmouredBody) {
    for (const bool isPhisic : {true, false}) {
        for (const bool meetsArmour : {false, true}) {
            SCOPED_TRACE(Concat("by velocity ", isPhisic, ", armour ", meetsArmour));
            Yard yard;
            // The armoured body exists in both variants. At x = 4 it stands in the flight path, at
            // x = -4 behind the thrower, so the health check at the end holds either way.
            const MobParameter& victim = yard.AddBody(
                {meetsArmour ? 4 : -4, 0, 0}, "BodySide: {layer: Player, tag: Player}\nMobParameter: {isArmor: true}");
            auto& shield = yard.Add<ShieldBullet>("grunts/shield_thrower");
            yard.Run(1);
            shield.isPhisic = isPhisic;
            shield.rb->useGravity = isPhisic;
            shield.offsetDistance = 0;
            shield.Shot({4, 1.4f, 0});
            float farthest = 0;
            // The condition also records the farthest x on every check, so the turning point is
            // known when the shield becomes active again. Against armour that is about x = 3, a
            // metre short of the body's centre; otherwise it is maxFlyDistance.
            ASSERT_TRUE(yard.RunUntil([&] {
                farthest = std::max(farthest, shield.node().Position().x);
                return shield.isActiveShield;
            }));
            EXPECT_NEAR(farthest, meetsArmour ? 3 : shield.maxFlyDistance, 1);
            EXPECT_EQ(victim.live(), 100);
        }
    }
}

TEST(ThrownShield, KnocksItsVictimAlongItsFaceWhichItTipsUpInThePlaneOfTheFight) {
    Yard yard;
    const MobParameter& victim = yard.AddBody({4, 0, 0}, "BodySide: {layer: Player, tag: Player}");
    auto& shield = yard.Add<ShieldBullet>("grunts/shield_thrower");
    yard.Run(1);
    shield.offsetDistance = 0;
    shield.Shot({4, 1.4f, 0});
    // The facing is copied right after the throw, because the shield may be turned differently by
    // the time the push is measured.
    const Vec3 face = shield.node().Forward();
    EXPECT_NEAR(Dot(shield.node().Up(), shield.direction), 1, 0.01f) << "it flies along its up";
    EXPECT_NEAR(face.z, 0, 0.01f);
    EXPECT_GT(face.y, 0.5f);
    ASSERT_TRUE(yard.RunUntil([&] { return shield.isDoneTask; }, 3));
    // The push is read one step after the hit, before gravity and contacts can bend it. A dot
    // product above 0.7 allows about 45 degrees between push and face.
    yard.Step();
    const Vec3 push = victim.MainBone()->Velocity();
    EXPECT_GT(Dot(Normalized(push), face), 0.7f) << ToText(push);
}

TEST(ThrownShield, IsGivenUpWhenItIsStuck) {
    Yard yard;
    auto& shield = yard.Add<ShieldBullet>("grunts/shield_thrower");
    // The thrower is found through the shield's parents, so it is looked up before the throw,
    // while the shield hangs under it.
    const auto& thrower = *shield.node().GetInParents<EnemyDefault>();
    shield.Shot({6, 3, 0});
    // Freezing the body on every axis stands in for a shield wedged in the scenery: it has been
    // thrown but can't advance.
    shield.rb->FreezePosition(Axes::All());
    yard.Run(1.2f);
    EXPECT_TRUE(shield.isDeactive);
    EXPECT_FALSE(thrower.IsArmed());
}

TEST(RuneArmour, CountsEachSolidMissileOnceAndBreaksOnTheFourth) {
    Yard yard;
    auto& armour = *yard.Place("enemies/gear/rune_armour", {0, 5, 0}, "BoxCollider: {size: 2}").Get<EnemyArmor>();
    // One call is one body passing several times. It is put back at x = -3 and meets the box,
    // whose near face is at x = -1, after about 0.2 of the 0.5 seconds. Destroying it makes the
    // next call use a new body.
    const auto strike = [&](const std::string& tag, int times) {
        RigidBody& missile = yard.Hurl(tag, {});
        for (int i = 0; i < times; ++i) {
            missile.node().Position({-3, 5, 0});
            missile.Velocity({8, 0, 0});
            yard.Run(0.5f);
        }
        missile.node().Destroy();
    };
    strike("Untagged", 1);
    EXPECT_EQ(armour.live, 0);
    // live counts hits upwards: three bullets striking twice leave it at 3, not 6, and the
    // untagged body before them left it at 0.
    for (int missile = 0; missile < 3; ++missile) strike("Bullet", 2);
    EXPECT_EQ(armour.live, 3);
    EXPECT_TRUE(armour.armorGo->IsActive());
    strike("Bullet", 1);
    yard.Run(0.5f);
    EXPECT_FALSE(armour.isLive());
    EXPECT_FALSE(armour.armorGo->IsActive());
}

TEST(RuneArmour, FeelsEachFlightOfTheGamesBallOnceHoweverOftenItPassesThrough) {
    Yard yard;
    auto& armour = *yard.Place("enemies/gear/rune_armour", {0, 5, 0}).Get<EnemyArmor>();
    // With dischargeSpeed at 0 the ball's charge should not run down and alter a flight.
    yard.Define("ball", "extends: templates/projectiles/energy_ball\nBlastBullet: {dischargeSpeed: 0}");
    const auto launch = [&](bool isTaran) -> BlastBullet& {
        auto& ball = *Pool::Spawn(&yard->Assets().Require<Node>("ball"))->Get<BlastBullet>();
        ball.isTaran = isTaran;
        ball.Initialize({-5, 5, 0}, kRight);
        ball.Energy(ball.maxEnergy);
        ball.ActiveMove(kRight);
        return ball;
    };
    // A ramming ball goes through, is turned back and goes through again: one body, one rune.
    BlastBullet& first = launch(true);
    yard.Run(0.8f);
    ASSERT_GT(first.node().Position().x, 3);
    first.ActiveMove(-kRight);
    yard.Run(0.8f);
    ASSERT_LT(first.node().Position().x, -3);
    EXPECT_EQ(armour.live, 1);
    // Destroy returns the ball to the pool, so first still points at a usable object and its
    // address can be compared below. Remembering bodies alone would miss the later shots, as they
    // come from this same one.
    first.Destroy();
    // Plain balls stop in it. The pool hands the same ball out again, and each new flight counts.
    for (int shot = 2; shot <= 4; ++shot) {
        const BlastBullet& ball = launch(false);
        EXPECT_EQ(&ball, &first);
        yard.Run(0.8f);
        EXPECT_FALSE(ball.node().IsActive());
        EXPECT_EQ(armour.live, shot);
    }
    EXPECT_FALSE(armour.isLive());
    yard.Run(0.5f);
    EXPECT_FALSE(armour.armorGo->IsActive());
}

TEST(RuneArmour, ItsTriggerReportsAMissileOnlyTheFirstTime) {
    Yard yard;
    auto& trigger = yard.Spawn<EnemyArmorTrigger>(
        "position: [0, 5, 0]\nSphereCollider: {radius: 1, isTrigger: true}\nEnemyArmorTrigger: {}");
    std::vector<Vec3> reports;
    trigger.onTrigger.Add([&](Vec3 point) { reports.push_back(point); });
    RigidBody& missile = yard.Hurl("Bullet", {-3, 5, 0});
    yard.Run(1);
    missile.Velocity({-8, 0, 0});
    yard.Run(1);
    ASSERT_EQ(reports.size(), 1);
    // The missile's radius of 0.2 and the trigger's of 1 touch when the centres are 1.2 apart, so
    // the point lies between x = -1.2 and -1.
    EXPECT_TRUE(Near(reports[0], {-1.1f, 5, 0}, 0.25f));
}

TEST(EnemyCreator, WiresUpABodyThatCanThenBeHit) {
    Yard yard;
    // The limb's marker names no MobParameter and its bone no pose; the relay calls on start must
    // supply both. Damage of 4 taken from 10 leaves 6, which proves the marker's link, and animT
    // proves the bone's.
    Node& dummy = yard.Spawn(R"(
MobParameter: {live: 10}
EnemyCreator: {bones: [./Limb], boneAnim: [./Pose], aimMarkers: [./Limb], mobParameter: .}
StartRelay: {onStart: [.:EnemyCreator.SetBone, .:EnemyCreator.SetAimMarker]}
children:
  Pose: {}
  Limb: {position: [0, 5, 0], RigidBody: {useGravity: false}, SphereCollider: {}, Bone: {}, AimMarker: {}}
)");
    yard.Step();
    Node& limb = *dummy.Find("Limb");
    ApplyHeavyHit(*limb.Get<AimMarker>(), 4, {100, 0, 0});
    yard.Run(1);
    EXPECT_EQ(dummy.Get<MobParameter>()->live(), 6);
    EXPECT_GT(limb.Position().x, 1);
    EXPECT_EQ(limb.Get<Bone>()->animT.get(), dummy.Find("Pose"));
}

}  // namespace
}  // namespace vf

/*
 * Fires energy balls at bodies, mirrors and walls and checks their speed, charge, damage and
 * return to the pool. Load defines the prefab named "ball", Fire takes one from the pool and
 * launches it, and the world is then run long enough for the flight. The fixture counts returns
 * through OnDestroyHandler, which shows that a ball ends once and not twice. With the tuning from
 * Load, a full ball at full aim covers 10 m a second and takes 30 live, so positions and times can
 * be worked out by hand.
 */
#include "combat/projectiles/blast_bullet2.h"
#include "combat/projectiles/blast_bullet_aim.h"
#include "engine/scene/pool.h"
#include "support/sandbox.h"
#include "ui/floating/float_text_3d.h"

namespace vf {
namespace {

// High enough for a level shot to meet the chest of a body that stands at height 0.
constexpr Vec3 kChestHigh{0, 1.4f, 0};

/// Shoots balls that fly at 5 to 10 m/s and deal a plain 30 when full, whatever the game's own are tuned to.
class BlastBulletTest : public testing::Test {
protected:
    // Builds two layers: "plain" pins the numbers that the tests calculate with, and "ball" adds
    // the fields of a single test. Fire requires "ball", so a test must call this, or define that
    // name itself, before its first shot.
    void Load(const std::string& path, const std::string& fields = "") {
        world.Define("plain", Concat("extends: templates/projectiles/", path, R"(
BlastBullet: {maxEnergy: 100, moveSpeedMin: 5, moveSpeedMax: 10, dischargeSpeed: 0, damage: 30, explosion: ~,
              isRagdolMob: false, forceImpact: 0, sizeMin: 0.2, sizeMax: 0.6, reflectDamage: 5})"));
        world.Define("ball", Concat("extends: plain\nBlastBullet: {", fields, "}"));
    }

    // Initialize places the ball before it gets its energy, and ActiveMove comes last because it
    // starts the flight. The ball belongs to the pool, so the reference may denote a later shot
    // once this one has been returned.
    BlastBullet& Fire(Vec3 direction, float energy = 100, Vec3 from = kChestHigh) {
        BlastBullet& ball = *Pool::Spawn(&world->Assets().Require<Node>("ball"))->Get<BlastBullet>();
        ball.Initialize(from, direction);
        ball.Energy(energy);
        ball.OnDestroyHandler = [this] { ++returns; };
        ball.ActiveMove(direction);
        return ball;
    }

    Sandbox world;
    int returns = 0;
};

// Speed runs from 5 to 10 with the length of the aim, which counts up to 1: a length of 0.5 gives
// 5 + 5 * 0.5 = 7.5, and 2 gives 10.
TEST_F(BlastBulletTest, TheLengthOfTheAimChoosesTheSpeed) {
    Load("energy_ball");
    for (const bool isPhisic : {false, true}) {
        for (const auto& [length, speed] : {std::pair{0.5f, 7.5f}, {2.0f, 10.0f}}) {
            BlastBullet& ball = Fire(kUp);
            // Fire has already launched the ball, so it is stopped before isPhisic changes and
            // then launched afresh in the chosen mode.
            ball.DeactiveMove();
            ball.isPhisic = isPhisic;
            ball.ActiveMove(kRight * length);
            world.Run(1);
            EXPECT_NEAR(ball.node().Position().x, speed, 0.25f);
            ball.Destroy();
        }
    }
}

// Half a charge alone would give size 0.2 + 0.4 * 0.5 = 0.4 and damage 15. Power 2 lifts these to
// 0.8 and 45, as if the charge factor were 1.5. Energy itself stays between 0 and maxEnergy.
TEST_F(BlastBulletTest, EnergyAndPowerSetItsSizeAndDamage) {
    Load("energy_ball", "power: 2");
    BlastBullet& ball = Fire(kRight, 50);
    EXPECT_FLOAT_EQ(ball.node().LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(ball.GetDamage(), 45);
    ball.Energy(500);
    EXPECT_EQ(ball.Energy(), 100);
    ball.Energy(-3);
    EXPECT_EQ(ball.Energy(), 0);
}

// A charge of 10 drained at 20 a second lasts 0.5 s, so the ball is alive at 0.45 s. The long
// second run would reveal a second return.
TEST_F(BlastBulletTest, FizzlesOutOnceWhenItsEnergyIsSpent) {
    Load("energy_ball", "dischargeSpeed: 20");
    const BlastBullet& ball = Fire(kRight, 10);
    world.Run(0.45f);
    EXPECT_EQ(returns, 0);
    world.Run(1);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(ball.node().IsActive());
}

// The body at 1.5 m lies within the first 3.5 m and is passed unharmed, without stopping the ball
// for the one at 6 m.
TEST_F(BlastBulletTest, PassesThroughEverythingUntilItIsActive) {
    Load("energy_ball", "distanceActive: 3.5");
    const MobParameter& near = world.AddBody({1.5f, 0, 0});
    const MobParameter& far = world.AddBody({6, 0, 0});
    Fire(kRight);
    world.Run(1);
    EXPECT_EQ(near.live(), 100);
    EXPECT_EQ(far.live(), 70);
    EXPECT_EQ(returns, 1);
}

TEST_F(BlastBulletTest, APooledBallForgetsTheBodyThatItHitLast) {
    Load("energy_ball");
    const MobParameter& body = world.AddBody({1.5f, 0, 0});
    const BlastBullet* first = &Fire(kRight);
    world.Run(0.5f);
    // The equal address proves that the pool handed out the same ball. If it still remembered its
    // last victim, the second shot would leave the body at 70.
    ASSERT_EQ(&Fire(kRight), first);
    world.Run(0.5f);
    EXPECT_EQ(body.live(), 40);
}

// At 10 m/s the ball could cover 15 m in the run, so it is the tagged wall at 11 m that ends it.
// Armour costs the ball nothing: it flies on and still hurts the third body in full.
TEST_F(BlastBulletTest, ARammingBallHurtsEachBodyOnceSkipsArmourAndStopsAtADeadTag) {
    Load("energy_ball", "isTaran: true, deadTags: [Terrain]");
    const MobParameter& first = world.AddBody({2, 0, 0});
    const MobParameter& armoured = world.AddBody({5, 0, 0}, "MobParameter: {isArmor: true}");
    const MobParameter& second = world.AddBody({8, 0, 0});
    world.Spawn("layer: Terrain\ntag: Terrain\nposition: [11, 0, 0]\nBoxCollider: {size: [0.1, 9, 9]}");
    Fire(kRight);
    world.Run(1.5f);
    EXPECT_EQ(first.live(), 70);
    EXPECT_EQ(armoured.live(), 100);
    EXPECT_EQ(second.live(), 70);
    EXPECT_EQ(returns, 1);
}

// The tilted mirror turns a shot to the right straight up. One bounce costs reflectDamage, so 95
// is left; a second bounce would leave 90. The ball meets the mirror after about 0.3 s and climbs
// for the other 0.7 s, some 7 m above 1.4.
TEST_F(BlastBulletTest, BouncesOffAMirrorOnceAndPaysForIt) {
    Load("energy_ball");
    world.Place("props/mirror", {3, 1.4f, 0}, "rotation: [0, 0, -45]");
    const BlastBullet& ball = Fire(kRight);
    world.Run(1);
    EXPECT_TRUE(Near(ball.direction, kUp, 0.02f));
    EXPECT_EQ(ball.Energy(), 95);
    EXPECT_GT(ball.node().Position().y, 7);
}

TEST_F(BlastBulletTest, ASolidBallHitsAndBouncesThroughItsContacts) {
    Load("energy_ball");
    // Replaces the "ball" from Load with one that works by contact alone: the inherited trigger
    // actions are dropped and both look-ahead layer masks are empty. CheckReflect is listed before
    // Impact.
    world.Define("ball", R"(
        extends: plain
        SphereCollider: {isTrigger: false}
        TriggerAction: !replace {}
        CollisionAction: {onCollisionEnter: [.:BlastBullet.CheckReflect, .:BlastBullet.Impact]}
        BlastBullet: {isPhisic: true, checkCollisionImpactLayer: [], reflectLm: []}
    )");
    world.Place("props/mirror", {3, 1.4f, 0}, "rotation: [0, 0, -45]");
    const MobParameter& above = world.AddBody({3, 6, 0});
    Fire(kRight);
    world.Run(2);
    // Damage follows the charge that is left, so the 5 paid at the mirror makes this 28.5 and not
    // 30.
    EXPECT_FLOAT_EQ(above.live(), 100 - 30 * 0.95f);
    EXPECT_EQ(returns, 1);
}

TEST_F(BlastBulletTest, AStoppedBallIsHarmlessAndFiresAgainAtOneSpeed) {
    Load("energy_ball");
    const MobParameter& body = world.AddBody({9, 0, 0});
    BlastBullet& ball = Fire(kRight);
    world.Run(0.3f);
    ball.DeactiveMove();
    // The stopped ball is put right inside the body, where a live one would hit at once.
    ball.node().Position(body.MainBonePosition());
    world.Run(0.3f);
    EXPECT_EQ(body.live(), 100);

    ball.node().Position({});
    ball.ActiveMove(kUp);
    ball.DeactiveMove();
    // Launching, stopping and launching again must not add the speeds up: one second takes the
    // ball to 10 m, not 20.
    ball.ActiveMove(kUp);
    world.Run(1);
    EXPECT_NEAR(ball.node().Position().y, 10, 0.4f);
}

TEST_F(BlastBulletTest, EachSidesBallsSpareItsOwnAndThePlayersThrowsItsVictim) {
    world.AddGround();
    const MobParameter& enemy = world.AddBody({3, 0, 0});
    const MobParameter& player = world.AddBody({-3, 0, 0}, "BodySide: {layer: Player, tag: Player}");
    // Fire spawns whatever "ball" names, so the enemy's template is used here with its own tuning
    // and without Load. That is why the damage is checked only as a loss.
    world.Define("ball", "extends: templates/projectiles/energy_ball_enemy");
    Fire(-kRight, 100, {6, 1.4f, 0});
    world.Run(1.5f);
    EXPECT_EQ(enemy.live(), 100);
    EXPECT_LT(player.live(), 100);
    EXPECT_FALSE(player.isUnconscious);
    // The shoved player is still on its feet, so its root has moved along. The enemy below is
    // thrown, and is measured at its main bone instead.
    EXPECT_LT(player.node().Position().x, -4);

    const float playerLive = player.live();
    BlastBullet& ball = *world.Place("projectiles/energy_ball", {}).Get<BlastBullet>();
    ball.Initialize({-7, 1.4f, 0}, kRight);
    ball.Energy(100);
    ball.ActiveMove(kRight);
    world.Run(1.2f);
    EXPECT_EQ(player.live(), playerLive);
    EXPECT_TRUE(enemy.isUnconscious);
    EXPECT_GT(enemy.MainBonePosition().x, 5);
}

// Homing turns the direction but must keep its length, since the length sets the speed: 0.4 means
// 5 + 5 * 0.4 = 7 m/s. The second pass repeats the flight to show that a reused ball homes again.
TEST_F(BlastBulletTest, AHomingBallCurvesToTheNearerBodyAtItsLaunchSpeedOnEveryFlight) {
    Load("volley_ball");
    const MobParameter& near = world.AddBody({4, 2.2f, 0});
    const MobParameter& far = world.AddBody({7, -2, 0});
    for (const float liveAfter : {70.0f, 40.0f}) {
        const BlastBullet& ball = Fire(kRight * 0.4f);
        world.Run(0.3f);
        EXPECT_GT(ball.direction.y, 0.1f);
        EXPECT_NEAR(Length(ball.direction), 0.4f, 1e-4f);
        world.Run(1);
        EXPECT_EQ(near.live(), liveAfter);
    }
    EXPECT_EQ(far.live(), 100);

    // Both bodies are behind this shot, so it finds no target and flies straight on.
    const BlastBullet& unguided = Fire(-kRight, 100, {-5, 0, 0});
    world.Run(0.5f);
    EXPECT_TRUE(Near(unguided.direction, -kRight));
}

TEST_F(BlastBulletTest, AnAutoAttacksBallCallsOutOnlyCriticalHits) {
    Load("auto_ball");
    world.AddBody({3, 0, 0});
    for (const bool isCritical : {false, true}) {
        // The flag is set after launch but before the world runs, so it is in place when the ball
        // lands. The cast to a reference throws if the template holds another kind of ball.
        dynamic_cast<BlastBullet2&>(Fire(kRight)).isCritical = isCritical;
        world.Run(0.4f);
        const auto* text = world->FindFirst<FloatText3D>();
        ASSERT_EQ(text != nullptr, isCritical);
        if (text) {
            EXPECT_NEAR(text->node().Position().x, 3, 1);
        }
    }
}

}  // namespace
}  // namespace vf

/*
 * Sets off bombs and topples towers built from the real prefabs. Damage to a bomb lights its fuse,
 * and its blast may damage other bombs, props and bodies in turn. CreateDO equips the stones of a
 * tower with their components, which the tests then strike or configure again. Objects that may be
 * destroyed are held by Ref, so that their end can be observed.
 */
#include "combat/health/aim_marker.h"
#include "combat/health/explosion.h"
#include "combat/health/hit_rule.h"
#include "combat/props/bomb.h"
#include "combat/props/create_do.h"
#include "engine/physics/physics.h"
#include "support/sandbox.h"

namespace vf {
namespace {

TEST(Bomb, AHitLightsItAndItsBlastSetsOffItsNeighbourButNotADistantOne) {
    Sandbox world;
    world.AddGround();
    const Ref<Node> first = &world.Place("props/bomb", {0, 0.45f, 0});
    const Ref<Node> neighbour = &world.Place("props/bomb", {2.5f, 0.45f, 0});
    const Ref<Node> distant = &world.Place("props/bomb", {-9, 0.45f, 0});
    const Ref<Node> crate = &world.Place("props/crate", {-1.2f, 0.5f, 0}, "MobParameter: {live: 5}");
    const MobParameter& bystander = world.AddBody({-2.6f, 0, 0});

    first->Get<MobParameter>()->Damage(1);
    // Stopping at the moment the first bomb goes shows the chain in order: the weak crate is gone
    // at once, while the neighbour is lit but still has its own fuse to burn.
    ASSERT_TRUE(world.RunUntil([&] { return !first; }, 1));
    EXPECT_TRUE(neighbour);
    EXPECT_FALSE(crate);
    EXPECT_TRUE(bystander.isUnconscious);
    EXPECT_LT(bystander.live(), 90);
    world.Run(1);
    EXPECT_FALSE(neighbour);
    EXPECT_TRUE(distant);
}

TEST(Bomb, TheKegReachesFartherThanTheSmallBomb) {
    struct Case {
        const char* bomb;
        bool isReached;
    };
    for (const Case& each : {Case{"props/bomb", false}, Case{"props/bomb_large", true}}) {
        SCOPED_TRACE(each.bomb);
        Sandbox world;
        world.AddGround();
        const Ref<Node> bomb = &world.Place(each.bomb, {0, 0.6f, 0});
        // Beyond the smallest blast, within the largest.
        const MobParameter& bystander = world.AddBody({-4.4f, 0, 0});
        bomb->Get<MobParameter>()->Damage(1);
        ASSERT_TRUE(world.RunUntil([&] { return !bomb; }, 2));
        EXPECT_EQ(bystander.live() < 100, each.isReached);
    }
}

// At half speed a fuse of 2 lasts 2 / 0.5 / 0.5 = 8 s, so the bomb is there at 7.9 s and gone by
// 8.2 s. The second ActiveTimer, 1 s in, must neither restart the fuse nor light another; a
// restart would put the end at 9 s.
TEST(Bomb, SlowMotionStretchesItsOneFuseTwiceOver) {
    Sandbox world;
    const Ref<Bomb> bomb = world.Place("props/bomb", {}, "Bomb: {timer: 2}").Get<Bomb>();
    Time::Scale(0.5f);
    world.Step();
    bomb->ActiveTimer();
    world.Run(1);
    bomb->ActiveTimer();
    world.Run(6.9f);
    EXPECT_TRUE(bomb);
    world.Run(0.3f);
    EXPECT_FALSE(bomb);
}

TEST(Bomb, ADisarmedFuseGoesOut) {
    Sandbox world;
    const Ref<Bomb> bomb = world.Place("props/bomb", {}).Get<Bomb>();
    world.Step();
    bomb->ActiveTimer();
    world.Run(0.3f);
    // Clearing isActive while the fuse burns is enough to cancel it; no separate call is needed.
    bomb->isActive = false;
    world.Run(2);
    EXPECT_TRUE(bomb);
}

TEST(CreateDO, ATowerStandsUntilItIsHitAndTwoTowersShareNoHit) {
    Sandbox world;
    world.AddGround();
    Node& tower = world.Place("props/tower", {});
    world.Place("props/tower", {20, 0, 0});
    const Node& crown = *tower.Find("Crown");
    world.Run(5);
    EXPECT_TRUE(Near(crown.Position(), {0, 4.13f, 0}, 0.1f));
    // The default search merges bodies with equal names, so 16 results mean that the stones of
    // both towers, 8 in each, all carry different names. With shared names a hit on one tower
    // could hide a stone of the other.
    EXPECT_EQ(OneMarkerPerBody(Physics::OverlapSphere({}, 99, LayerMask::All())).size(), 16U);

    // Knocks a lower stone out sideways. The crown rested at 4.13, so dropping below 3 means that
    // the tower has come down.
    ApplyHeavyHit(*tower.Child(1).Get<AimMarker>(), 40, kRight * 26000.0f);
    world.Run(3);
    EXPECT_LT(crown.Position().y, 3);
}

TEST(CreateDO, RunningItAgainChangesValuesWithoutAddingComponents) {
    Sandbox world;
    auto& tool = *world.Place("props/tower", {}, "CreateDO: {isExplosion: true, radiusExplosion: 2}").Get<CreateDO>();
    // The tool does its work in the first step, so the components can be read only after it.
    world.Step();
    const Node& stone = tool.node().Child(0);
    const MobParameter& body = *stone.Get<MobParameter>();
    EXPECT_EQ(stone.Get<Explosion>()->radius, 2);
    EXPECT_TRUE(body.soundAs);

    const size_t components = stone.Components().size();
    tool.objectMass = 7;
    // A second run must find the components already there and update them: the mass becomes 7 but
    // the count stays. DestroySound then leaves the stone without children.
    tool.CreateDynamicObject();
    tool.DestroySound();
    world.Step();
    EXPECT_EQ(stone.Components().size(), components);
    EXPECT_EQ(body.GetMass(), 7);
    EXPECT_EQ(stone.ChildCount(), 0);
}

}  // namespace
}  // namespace vf

/*
 * Checks how long a node with destroyMe lives, both when it is destroyed and when it goes back to
 * the pool.
 */
#include "core/relays/destroy_me.h"

#include "engine/scene/pool.h"
#include "support/test_world.h"

namespace vf {
namespace {

TEST(DestroyMe, LivesForItsTimeInGameSeconds) {
    TestWorld world;
    const Ref<Node> effect = &world.Spawn("destroyMe: {deathtimer: 1}");
    Time::Scale(0.5f);
    // At half speed one game second takes two here, so the node lives at 1.9 and is gone by 2.1.
    world.Run(1.9f);
    EXPECT_TRUE(effect);
    world.Run(0.2f);
    EXPECT_FALSE(effect);
}

TEST(DestroyMe, APooledEffectComesBackWithAFullLife) {
    const TestWorld world;
    world.Define("spark", "destroyMe: {deathtimer: 1, isSpawn: true}");
    const Node* spark = &world->Assets().Require<Node>("spark");
    const Ref<Node> first = Pool::Spawn(spark);
    first->SetActive(true);
    world.Run(1.1f);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsActive());

    ASSERT_EQ(Pool::Spawn(spark), first);
    first->SetActive(true);
    // The pool returned the same node, and time left over from its first life would end it before
    // this.
    world.Run(0.9f);
    EXPECT_TRUE(first->IsActive());
}

}  // namespace
}  // namespace vf

// Where the game's bodies swell, crumble and flare: a bystander blown up by hits, the glitch worn away by them, and
// a grunt's outline as it starts an attack.

#include "combat/health/mob_parameter.h"
#include "enemies/enemy.h"
#include "enemies/simple/civilian.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/spherify.h"
#include "game/levels/level.h"
#include "support/main_scene.h"

namespace vf {
namespace {

const Material& SkinOf(const MobParameter& body) { return body.skinnedMeshRenderers.front()->DrawnMaterial(); }

/// A level whose only enemy is the given one, standing on a slab, with a bystander beside it.
const TestLevel kStreet{
    .enemies = {"glitch"},
    .overrides =
        "children:\n"
        "  Scenery/Street: {extends: templates/scenery/meadow/slab, position: [-12, 37, 0], scale: [3, 1, 1]}\n"
        "  Bystander: {extends: templates/enemies/civilians/praying, position: [-9, 38.2, 0]}\n"};

class BodyEffects : public testing::Test {
protected:
    BodyEffects() : game(OpenMainScene(world, {kStreet})) { world.Run(1); }

    MobParameter& Glitch() const { return *game.gameLevel->enemies.front()->GetMobParameter(); }
    Civilian& Bystander() const { return *world->FindFirst<Civilian>(); }

    TestWorld world;
    GameLogic& game;
};

TEST_F(BodyEffects, HitsBlowABystanderUpUntilItFloatsOffAndComesDownAgain) {
    MobParameter& body = *Bystander().mobParameter;
    const Spherify& swell = *body.spherifyDeformer;
    const Vec3 start = body.MainBonePosition();
    body.Damage(1);
    EXPECT_GT(swell.factor, 0.3f);
    EXPECT_FALSE(body.isRandomFly) << "one hit only puffs it up";
    world.Run(0.2f);
    EXPECT_GT(Bystander().Inflate(), 0) << "it is helpless while swollen";

    body.Damage(1);
    EXPECT_TRUE(body.isRandomFly);
    float highest = start.y;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            highest = std::max(highest, body.MainBonePosition().y);
            return !body.isRandomFly;
        },
        10));
    EXPECT_GT(highest, start.y + 1);
    EXPECT_EQ(swell.factor, 0);
    EXPECT_EQ(Bystander().Inflate(), 0);
}

TEST_F(BodyEffects, HitsWearTheGlitchAwayAndItKnitsBackUnlessTheyComeTooFast) {
    MobParameter& body = Glitch();
    body.Damage(1);
    const float worn = body.disolveFactor();
    EXPECT_GT(worn, 0);
    EXPECT_GT(SkinOf(body).GetFloat("_Cutoff"), 0);
    ASSERT_TRUE(world.RunUntil([&] { return body.disolveFactor() == 0; }, 5));
    EXPECT_EQ(SkinOf(body).GetFloat("_Cutoff"), 0);
    EXPECT_TRUE(body.isLive());

    for (int hits = 0; hits < 10 && body.node().IsActive(); ++hits) body.Damage(1);
    EXPECT_FALSE(body.isLive()) << "worn away in one flurry";
    EXPECT_FALSE(body.node().IsActive());
}

}  // namespace
}  // namespace vf

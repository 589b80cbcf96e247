/*
 * Drives hits, explosions and contact damage through a small simulated world, then reads back the
 * live points, consciousness and movement of the bodies. A hit enters at an AimMarker, a
 * DamageMobParameter, an Explosion or a physical contact, and ends in the MobParameter that owns
 * the live points. Each test, or each case of a loop, builds its own Sandbox, so nothing carries
 * over. Outcomes are read after world.Run where physics has to act, and straight after the call
 * where damage lands at once.
 */
#include "combat/health/hit_rule.h"

#include "combat/health/aim_marker.h"
#include "combat/health/damage_mob_parameter.h"
#include "combat/health/explosion.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/sandbox.h"

namespace vf {
namespace {

// Whether the marker's own damageKof and typeDamage count depends on how heavy the hit is. A light
// hit of 10 costs the full 10 and reports type 1. Asking for a ragdoll makes it heavy: 10 * 0.5 =
// 5 leaves 95, and the marker's type 7 is heard. The third case asks for no ragdoll, but 100 would
// kill a body with 100 live, so it is treated as heavy and costs 100 * 0.5 = 50.
TEST(HitRule, ALightHitShovesTheBodyAndAHeavyOrDeadlyOneThrowsTheBone) {
    const struct {
        float damage;
        bool isRagdolMob;
        float liveAfter;
        float type;
        bool isHeavy;
    } cases[] = {{10, false, 90, 1, false}, {10, true, 95, 7, true}, {100, false, 50, 7, true}};
    for (const auto& [damage, isRagdolMob, liveAfter, type, isHeavy] : cases) {
        Sandbox world;
        MobParameter& body = world.AddBody();
        AimMarker& chest = *body.aimMarkers[1];
        chest.damageKof = 0.5f;
        chest.typeDamage = 7;
        float heardType = -1;
        body.onTypeDamage.Add([&](float heard) { heardType = heard; });

        ApplyHit(chest, {damage, kRight, 9000, 9000, isRagdolMob, true});
        world.Run(0.3f);
        EXPECT_FLOAT_EQ(body.live(), liveAfter);
        EXPECT_EQ(heardType, type);
        EXPECT_EQ(body.isUnconscious, isHeavy);
        // Being unconscious outlasts the ragdoll: by 0.3 s the ragdoll is over in all three cases,
        // while a heavily hit body still lies unconscious.
        EXPECT_FALSE(body.isRagdol());
        EXPECT_GT(body.GetAveragePosition().x, 0.4f);
        EXPECT_EQ(body.node().Position().x == 0, isHeavy) << "the root stays behind when the ragdoll flies";
    }
}

TEST(HitRule, ASearchFindsEachBodyOnceAndTellsThemApartByNameOrIdentity) {
    Sandbox world;
    MobParameter& first = world.AddBody();
    MobParameter& second = world.AddBody({2, 0, 0});
    const auto colliders = Physics::OverlapSphere({}, 9, LayerMask::All());
    // The search keeps the first marker of each body, in the order in which the bodies were added.
    // The sphere of radius 9 around the origin takes in both.
    EXPECT_EQ(OneMarkerPerBody(colliders), (std::vector<AimMarker*>{first.aimMarkers[0], second.aimMarkers[0]}));
    // Bodies are told apart by node name by default, so two that share a name merge into one
    // result. ByIdentity is needed where names may repeat.
    second.node().Name(first.node().Name());
    EXPECT_EQ(OneMarkerPerBody(colliders).size(), 1U);
    EXPECT_EQ(OneMarkerPerBody(colliders, SameBody::ByIdentity).size(), 2U);
}

// The "." makes the component point at the MobParameter on its own node. Its fixed 30 is taken in
// full, with no scaling by a bone's factor, and still counts as a knock-down.
TEST(HitRule, AFixedDamageKnocksDownThroughTheMainBone) {
    Sandbox world;
    MobParameter& body = world.AddBody({}, "DamageMobParameter: {damage: 30, mobParameter: .}");
    body.node().Get<DamageMobParameter>()->Damage();
    EXPECT_EQ(body.live(), 70);
    EXPECT_TRUE(body.isUnconscious);
}

TEST(Explosion, DamageAndPushFadeWithDistanceAndSpareOtherTags) {
    Sandbox world;
    // Without gravity, and with drag at 0 on the props, the velocities checked below come from the
    // blast alone.
    Physics::Gravity({});
    const auto prop = [&](Vec3 position, const char* tag) {
        const char* plain = "\nRigidBody: {drag: 0}\nMobParameter: {live: 100, damageForce: 1}";
        return world.Place("props/crate", position, Concat("tag: ", tag, plain)).Get<MobParameter>();
    };
    // Distance 2 in a radius of 4 leaves 1 - 2/4 = 0.5 of the blast, so 40 damage becomes 20. The
    // grazed prop sits at 4.2, just out of range, and the friendly one is as near as the first but
    // has another tag.
    const MobParameter* halfway = prop({2, 0, 0}, "Enemy");
    const MobParameter* grazed = prop({0, 4.2f, 0}, "Enemy");
    const MobParameter* friendly = prop({-2, 0, 0}, "Player");
    auto& pebble = world.Spawn<RigidBody>("tag: Enemy\nposition: [0, -1, 0]\nRigidBody: {mass: 2}\nSphereCollider: {}");
    auto& explosion = world.Spawn<Explosion>("Explosion: {layerMask: all, explosionDirection: [0, 0, 1]}");

    explosion.ActiveExplosion(4, 40, 1000, {"Enemy"});
    world.Run(0.05f);
    EXPECT_FLOAT_EQ(halfway->live(), 80);
    EXPECT_EQ(grazed->live(), 100);
    EXPECT_EQ(friendly->live(), 100);
    EXPECT_TRUE(Near(halfway->MainBone()->Velocity(), {1, 0, 0}));
    // At distance 1 the push keeps 0.75 of 1000, and mass 2 turns that into an acceleration of
    // 375, or 7.5 m/s over 0.02 s. It acts once away from the centre, here downwards, and once
    // along explosionDirection, which is z.
    EXPECT_TRUE(Near(pebble.Velocity(), {0, -7.5f, 7.5f}));

    // An empty tag list filters nobody out, so the prop spared before now loses 40 * 0.5 = 20.
    explosion.ActiveExplosion(4, 40, 0, {});
    EXPECT_FLOAT_EQ(friendly->live(), 80);
}

// Unlike a search that keeps one marker per body, a blast sums the share of all 11 bones. Each
// share is damage * damageKof * (1 - distance / radius), so the expected value holds only while
// the bones lie within 6 of the centre; a farther one would add live here.
TEST(Explosion, EveryBoneInRangeTakesItsOwnShare) {
    Sandbox world;
    MobParameter& body = world.AddBody();
    auto& explosion = world.Spawn<Explosion>("position: [-3, 1, 0]\nExplosion: {layerMask: all, radius: 6, damage: 2}");
    float expected = 100;
    for (const AimMarker* marker : body.aimMarkers) {
        expected -= 2 * marker->damageKof * (1 - Distance(marker->BonePosition(), {-3, 1, 0}) / 6);
    }
    explosion.ActiveExplosion();
    EXPECT_EQ(explosion.aimMarkers.size(), 11U);
    EXPECT_NEAR(body.live(), expected, 1e-3f);
    EXPECT_TRUE(body.isUnconscious);
}

// The crates start with 24 live. In a crash that counts, each takes the other's damage: the heavy
// one loses the 3 set below and the light one loses 8. Speed 4 is too slow unless isDamage is
// primed, while 9 is enough by itself.
TEST(ContactDamage, TwoBodiesThatCrashHardEnoughTakeEachOthersDamage) {
    for (const auto& [speed, isPrimed, hurts] :
         {std::tuple{4.0f, false, false}, {4.0f, true, true}, {9.0f, false, true}}) {
        Sandbox world;
        Physics::Gravity({});
        auto& light = *world.Place("props/crate", {}, "RigidBody: {mass: 1}").Get<MobParameter>();
        auto& heavy = *world.Place("props/crate", {-1.5f, 0, 0}, "RigidBody: {mass: 99}").Get<MobParameter>();
        light.damage = 3;
        // Neither speed comes near 100, so the outcome turns on the heavy crate's own threshold or
        // its isDamage flag.
        light.velocityDamage = 100;
        heavy.isDamage = isPrimed;
        heavy.MainBone()->Velocity(kRight * speed);
        world.Run(0.5f);
        EXPECT_EQ(heavy.live(), hurts ? 21 : 24);
        EXPECT_EQ(light.live(), hurts ? 16 : 24);
        // A primed flag is used up by the crash, so it does not carry over to a later contact.
        EXPECT_FALSE(heavy.isDamage);
    }
}

// Against a solid hazard the crate's damageKof of 0.25 softens the blow, and 12 of its 24 live
// remain. A trigger ignores that factor and takes everything.
TEST(ContactDamage, ADeadlyObjectHurtsThroughTheBoneButItsTriggerAlwaysKills) {
    for (const auto& [isTrigger, liveAfter] : {std::pair{"false", 12.0f}, {"true", 0.0f}}) {
        Sandbox world;
        world.Spawn(
            Concat("tag: EnemyDead\nlayer: Hazard\nposition: [0, -1.2, 0]\nBoxCollider: {bounciness: 0, isTrigger: ",
                   isTrigger, "}"));
        // The null onDead removes the prefab's reaction to death, so the crate can still be read
        // once its live is 0.
        const Ref<MobParameter> crate =
            world.Place("props/crate", {}, "AimMarker: {damageKof: 0.25}\nMobParameter: {onDead: ~}")
                .Get<MobParameter>();
        world.Run(0.5f);
        EXPECT_EQ(crate->live(), liveAfter);
        EXPECT_TRUE(crate->isRagdol());
    }
}

}  // namespace
}  // namespace vf

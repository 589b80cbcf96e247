/*
 * Shoots gun bullets at two player bodies in a row and checks who is hurt and when the bullet
 * disappears. Shoot places and launches the bullet and returns a Ref, which turns false once the
 * bullet is destroyed.
 */
#include "combat/projectiles/bullet.h"

#include "engine/physics/rigid_body.h"
#include "support/sandbox.h"

namespace vf {
namespace {

constexpr auto kPlayerSide = "BodySide: {layer: Player, tag: Player}";

Ref<Bullet> Shoot(Sandbox& world, const std::string& fields) {
    auto* bullet = world.Place("projectiles/gun_bullet", {}, Concat("Bullet: {damage: 8, ", fields, "}")).Get<Bullet>();
    // The rigid body must match the chosen mode before launch: physics moves it only when isPhisic
    // is set.
    bullet->rb->IsKinematic(!bullet->isPhisic);
    bullet->Initialize({0, 1.4f, 0}, kRight);
    return bullet;
}

// At 900 m/s the bullet crosses 9 m in a hundredth of a second, so a check at its resting points
// alone could skip both bodies.
TEST(Bullet, HurtsTheFirstBodyAtAnySpeedAndIsGone) {
    for (const char* fields : {"speed: 10", "speed: 900", "isFixedUpdate: true", "isPhisic: true"}) {
        SCOPED_TRACE(fields);
        Sandbox world;
        const MobParameter& first = world.AddBody({3, 0, 0}, kPlayerSide);
        const MobParameter& second = world.AddBody({6, 0, 0}, kPlayerSide);
        const Ref<Bullet> bullet = Shoot(world, fields);
        world.Run(1);
        EXPECT_EQ(first.live(), 92);
        EXPECT_EQ(second.live(), 100);
        EXPECT_FALSE(bullet);
    }
}

TEST(Bullet, APiercingOneHurtsEachBodyOnceAndEndsAtItsRange) {
    Sandbox world;
    const MobParameter& first = world.AddBody({3, 0, 0}, kPlayerSide);
    const MobParameter& second = world.AddBody({6, 0, 0}, kPlayerSide);
    const Ref<Bullet> bullet = Shoot(world, "isTaran: true, speed: 20");
    // The two runs bracket the end of the flight: at 20 m/s the bullet has gone 46 m after 2.3 s
    // and 52 m after 2.6 s.
    world.Run(2.3f);
    EXPECT_EQ(first.live(), 92);
    EXPECT_EQ(second.live(), 92);
    EXPECT_TRUE(bullet);
    world.Run(0.3f);
    EXPECT_FALSE(bullet);
}

}  // namespace
}  // namespace vf

/*
 * Spawns particle systems from short YAML descriptions, moves a test world on by frames, and
 * checks how many particles live and where they are. Particles() is read either after each frame,
 * through Watch, or once at the end, and both must give the same answer. A frame is a sixtieth of
 * a second, so 60 frames make one second.
 */
#include "engine/effects/particle_system.h"

#include "support/test_world.h"

namespace vf {
namespace {

// Reads the particles after each frame and drops the result, so the system is queried at every
// step instead of catching up in one go.
void Watch(const TestWorld& world, ParticleSystem& system, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        world.Step();
        system.Particles();
    }
}

TEST(ParticleSystem, HasTheSameParticlesWhetherOrNotItWasWatched) {
    // Counts after one second. The first has had its bursts at 0 and 0.5 but not at 2, so 3 + 4 =
    // 7. The delayed one has emitted for 0.25 s at 20 a second, so 5. The fifth bursts at 0, 0.3,
    // 0.6 and 0.9, and with a lifetime of 0.5 only the last two bursts survive, so 4.
    const std::pair<const char*, int> systems[] = {
        {"{lifetime: 5, bursts: [{count: 3}, {time: 0.5, count: 4}, {time: 2, count: 9}]}", 7},
        {"{lifetime: 5, duration: 0.5, rate: 20}", 10},
        {"{lifetime: 5, duration: 2, delay: 0.75, rate: 20}", 5},
        {"{lifetime: 0.5, looping: true, rate: 20}", 10},
        {"{lifetime: 0.5, looping: true, duration: 0.3, bursts: [{count: 2}]}", 4},
        {"{lifetime: 5, looping: true, rate: 500, maxParticles: 12}", 12},
        {"{lifetime: 0.9, bursts: [{count: 3}]}", 0},
    };
    for (const auto& [fields, alive] : systems) {
        TestWorld world;
        auto& watched = world.Spawn<ParticleSystem>(Concat("ParticleSystem: ", fields));
        auto& unseen = world.Spawn<ParticleSystem>(Concat("ParticleSystem: ", fields));
        Watch(world, watched, 60);
        EXPECT_EQ(std::ssize(watched.Particles()), alive) << fields;
        EXPECT_EQ(std::ssize(unseen.Particles()), alive) << fields;
    }
}

TEST(ParticleSystem, LeavesTheGeneratorOfPlayAlone) {
    TestWorld world;
    // A copy taken before the system spawns; the two generators give the same next number only if
    // the particles drew nothing from Rng().
    Random untouched = Rng();
    auto& system = world.Spawn<ParticleSystem>("ParticleSystem: {looping: true, rate: 60, speed: [1, 2]}");
    Watch(world, system, 10);
    EXPECT_FALSE(system.Particles().empty());
    EXPECT_EQ(Rng().Next(), untouched.Next());
}

TEST(ParticleSystem, FliesInGameTimeAtItsNodesScale) {
    TestWorld world;
    Time::Scale(0.5f);
    auto& system = world.Spawn<ParticleSystem>(
        "{scale: 2, ParticleSystem: {bursts: [{count: 1}], lifetime: 9, velocity: [3, 0, 0], gravity: 4}}");
    world.Step(120);
    // 120 frames at half speed are one second of game time: 3 * 1 to the right and 4 * 1 / 2 down,
    // both doubled by the node's scale.
    EXPECT_TRUE(Near(system.PositionOf(system.Particles().at(0)), {6, -4, 0}, 0.01f));
}

TEST(ParticleSystem, InWorldSpaceLeavesAnEvenTrackBehind) {
    TestWorld world;
    auto& system = world.Spawn<ParticleSystem>("ParticleSystem: {looping: true, worldSpace: true, ratePerMetre: 1}");
    Watch(world, system, 1);
    system.node().Position({3, 0, 0});
    Watch(world, system, 1);
    ASSERT_EQ(system.Particles().size(), 3U);
    // A jump of 3 metres within one frame is filled evenly, at 0.5, 1.5 and 2.5, not bunched at
    // the new position.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(system.PositionOf(system.Particles()[i]), {0.5f + i, 0, 0}));
}

TEST(ParticleSystem, ClingsToTheNearestNodesOfItsAnchorsNames) {
    TestWorld world;
    world.Spawn("children: {Hand: {position: [-9, 0, 0]}}");
    auto& aura = world.Spawn<ParticleSystem>(
        "children: {Hand: {}, Aura: {ParticleSystem: {anchors: [Hand, Tail], bursts: [{count: 2}]}}}");
    Watch(world, aura, 1);
    // Moved after the burst and with no step following, so particles already born must follow the
    // anchor when they are read.
    aura.node().Find("../Hand")->Position({1, 2, 0});
    for (const Particle& particle : aura.Particles()) EXPECT_TRUE(Near(aura.PositionOf(particle), {1, 2, 0}));
    EXPECT_EQ(aura.Particles().size(), 2U);
}

TEST(ParticleSystem, LeadsTheSystemsBelowIt) {
    TestWorld world;
    auto& leader = world.Spawn<ParticleSystem>(
        "{ParticleSystem: {playOnEnable: false}, children: {Sparks: {ParticleSystem: {looping: true, rate: 60}}}}");
    auto& sparks = *leader.node().Child(0).Get<ParticleSystem>();
    EXPECT_FALSE(sparks.IsPlaying());

    leader.Play();
    Watch(world, sparks, 10);
    leader.Stop();
    Watch(world, sparks, 10);
    EXPECT_FALSE(sparks.IsPlaying());
    // Ten frames at 60 a second give ten particles; Stop ends emission but leaves those alive.
    EXPECT_EQ(sparks.Particles().size(), 10U);

    leader.node().SetActive(false);
    leader.node().SetActive(true);
    EXPECT_TRUE(sparks.Particles().empty());
}

}  // namespace
}  // namespace vf

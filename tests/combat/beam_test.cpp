/*
 * Checks the two beam templates, one drawn as a line and one as a row of particles, through the
 * same Beam interface. A beam is spawned, initialized, sized and then activated between two
 * points; the tests read its end effects, its material or particles, or the rendered picture.
 */
#include "combat/beams/beam.h"

#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_system.h"
#include "engine/render/gl/context.h"
#include "engine/render/graphics.h"
#include "support/test_world.h"

namespace vf {
namespace {

// Initialize runs before any other call on the beam, and leaves it hidden until Active.
Beam& Initialized(TestWorld& world, const std::string& yaml) {
    Beam& beam = world.Spawn<Beam>(yaml);
    beam.Initialize();
    return beam;
}

TEST(Beam, ShowsBothEndsFromActiveUntilDeactive) {
    for (const char* name : {"beam", "beam_pulse"}) {
        SCOPED_TRACE(name);
        TestWorld world;
        Beam& beam =
            Initialized(world, Concat("{extends: templates/effects/", name, ", CappedBeam: {HitOffset: 0.5}}"));
        const Node& flash = *beam.node().Find("Flash");
        const Node& hit = *beam.node().Find("Hit");
        EXPECT_FALSE(beam.node().IsActive());

        // The beam points straight up, so the hit effect sits HitOffset beyond the end: 4 + 0.5 =
        // 4.5, facing along the beam.
        beam.Active({1, 0, 0}, {1, 4, 0});
        EXPECT_TRUE(Near(flash.Position(), {1, 0, 0}));
        EXPECT_TRUE(Near(hit.Position(), {1, 4.5f, 0}));
        EXPECT_TRUE(Near(hit.Forward(), kUp));
        beam.IsActiveHit(false);
        EXPECT_TRUE(flash.Get<ParticleSystem>()->IsPlaying());
        EXPECT_FALSE(hit.Get<ParticleSystem>()->IsPlaying());
        beam.IsActiveHit(true);
        EXPECT_TRUE(hit.Get<ParticleSystem>()->IsPlaying());

        // With both ends equal there is no direction to push the hit effect along, so it stays on
        // the end itself with no offset.
        beam.SetPositions({1, 0, 0}, {1, 0, 0});
        EXPECT_TRUE(Near(hit.Position(), {1, 0, 0}));
        beam.Deactive();
        EXPECT_FALSE(beam.node().IsActive());
    }
}

TEST(Beam, IsDrawnBetweenItsEndsWithAWhiteCore) {
    // Declared outside the loop so that the context outlives each world that draws with it.
    const gl::Context context;
    for (const char* name : {"beam", "beam_pulse"}) {
        SCOPED_TRACE(name);
        TestWorld world({.screenSize = {600, 300}});
        world.Spawn("{position: [20, 5, -6], Camera: {}}");
        Beam& beam = Initialized(world, Concat("extends: templates/effects/", name));
        beam.Size(0.5f);
        beam.Active({16, 5, 0}, {24, 5, 0});
        world.Step();
        const Bitmap picture = world->Get<Graphics>().Capture();
        int white = 0;
        // The camera looks at the middle of the beam, so row 150 of 300 runs along its core. More
        // than 80 of the 200 sampled pixels must be pure white, which leaves room for the pattern
        // to vary.
        for (int x = 200; x < 400; ++x) white += picture.At(x, 150) == Color{};
        EXPECT_GT(white, 80);
        // Both samples lie 100 rows from the core, one on each side. They must match each other
        // and not be white, so the beam has not filled the picture.
        EXPECT_EQ(picture.At(300, 250), picture.At(300, 50));
        EXPECT_NE(picture.At(300, 250), Color{});
    }
}

TEST(Beam, ALineRepeatsItsPatternsByLengthAndReadsItsSizeFromTheFlash) {
    TestWorld world;
    Beam& beam = Initialized(
        world,
        "{extends: templates/effects/beam, BeamLr: {MainTextureLength: 2, NoiseTextureLength: 3, flashSizeKof: 4}}");
    beam.Size(0.5f);
    // A 3-4-5 triangle gives a length of 5. The texture lengths act as repeats per metre, so the
    // tiling is 5 * 2 = 10 for the main pattern and 5 * 3 = 15 for the noise.
    beam.Active({}, {3, 4, 0});
    const auto& line = *beam.node().GetInChildren<LineRenderer>();
    EXPECT_EQ(line.DrawnMaterial().GetVector("_MainTex_ST").x, 10);
    EXPECT_EQ(line.DrawnMaterial().GetVector("_Noise_ST").x, 15);
    EXPECT_EQ(line.endWidth, 0.5f);
    // The getter does not return the value that was set: it takes the size of the flash times
    // flashSizeKof, here 0.5 * 4 = 2. With no flash it falls back to 1, as the bare beam shows.
    EXPECT_EQ(beam.Size(), 2);

    Beam& bare = Initialized(world, "{extends: templates/effects/beam, BeamLr: {FlashEffectGo: ~}}");
    bare.Size(0.5f);
    EXPECT_EQ(bare.Size(), 1);
}

TEST(Beam, ARowOfParticlesCoversItsLength) {
    struct Case {
        float size;
        float length;
        std::size_t particles;
    };
    // There is one particle per metre, rounded up: 3.2 m needs 4 and 3 m needs 3. A zero length or
    // a zero size gives none.
    for (const auto [size, length, count] : {Case{0.5f, 3.2f, 4}, {0.5f, 3, 3}, {0.5f, 0, 0}, {0, 3, 0}}) {
        TestWorld world;
        Beam& beam = Initialized(world, "extends: templates/effects/beam_pulse");
        beam.Size(size);
        beam.Active({}, kRight * length);
        world.Step();
        const auto& particles = beam.node().Find("Line")->Get<ParticleSystem>()->Particles();
        // Must stop the test on a mismatch, because the loop below indexes up to the expected
        // count.
        ASSERT_EQ(particles.size(), count) << size << " by " << length;
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(particles[i].position, Vec3(0, 0, i));
            EXPECT_EQ(particles[i].size.z, 1);
        }
    }
}

}  // namespace
}  // namespace vf

/*
 * Renders sounds through a loopback device and measures the samples, so no loudspeaker or ear is
 * needed. The helpers split stereo into ears and turn samples into a level, a pitch or a fade
 * time, which the tests compare with bounds. The fixture's tests start sources in a small world,
 * step it so that changes to nodes and sources reach the voices, then pull sound from the device.
 * World time and device time advance separately, so a test that needs both to pass has to move
 * both. The last tests synthesise the game's own clips directly, without a device.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/loudness.h"
#include "engine/audio/synthesiser.h"
#include "engine/data/documents.h"
#include "support/test_world.h"

namespace vf {
namespace {

/// Every second sample, starting at 0 for the left ear and at 1 for the right.
std::vector<float> Ear(const std::vector<float>& stereo, size_t first) {
    std::vector<float> ear;
    for (size_t i = first; i < stereo.size(); i += 2) ear.push_back(stereo[i]);
    return ear;
}

// Root mean square, so a full-scale sine gives about 0.707. The samples must not be empty, as the
// sum is divided by their number.
float Loudness(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

/// In Hz: the pitch of a pure tone, and the middle of the spectrum of anything else.
float Brightness(std::span<const float> samples) {
    // The steps between neighbouring samples of a sine are about 2 * pi * pitch / kSampleRate
    // times as loud as the sine itself, so the ratio of the two levels gives the pitch back.
    // Silence has no ratio, so callers pass audible sound.
    std::vector<float> slopes;
    for (size_t i = 1; i < samples.size(); ++i) slopes.push_back(samples[i] - samples[i - 1]);
    return Loudness(slopes) / Loudness(samples) * kSampleRate / (2 * kPi);
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Milliseconds until the sound has fallen 40 dB below the level it had.
float FadeMilliseconds(std::span<const float> ear, float level) {
    constexpr size_t kMillisecond = kSampleRate / 1000;
    for (size_t start = 0; start + kMillisecond <= ear.size(); start += kMillisecond) {
        // A hundredth of the amplitude is 40 dB down. Taking the peak of a whole millisecond keeps
        // a wave's zero crossings from passing for the end of the sound.
        if (Peak(ear.subspan(start, kMillisecond)) < level / 100) return static_cast<float>(start) / kMillisecond;
    }
    // A sound that never falls that far gets a value well above the limits the tests set, so it
    // fails them.
    return 1000;
}

// The device is provided after the world is built and before any source is spawned. Both clips
// have a decay of 0, which keeps their level steady enough to compare.
class Audio : public testing::Test {
protected:
    Audio() {
        world.Define("tone", "{type: AudioClip, duration: 1, layers: [{pitch: 400, decay: 0}]}");
        world.Define("rise",
                     "{type: AudioClip, duration: 2, loopStart: 1, layers: [{pitch: 200, pitchEnd: 800, decay: 0}]}");
    }

    AudioSource& Play(const std::string& yaml) {
        auto& source = world.Spawn<AudioSource>(yaml);
        source.Play();
        return source;
    }

    /// The left ear's next moments, after those in which changes settle.
    std::vector<float> Listen(float seconds = 0.1f) {
        // The step hands over changed volumes, pitches and destroyed nodes; the 0.05 s thrown away
        // afterwards keep the glide to the new values out of the measurement.
        world.Step();
        device.Render(0.05f);
        return Ear(device.Render(seconds), 0);
    }

    TestWorld world;
    AudioDevice& device = world->Provide<AudioDevice>(AudioDevice::OpenLoopback());
};

TEST_F(Audio, VolumeAndPitchFollowTheSourceWhileItPlays) {
    AudioSource& source = Play("AudioSource: {clip: tone}");
    const auto plain = Listen();
    EXPECT_NEAR(Brightness(plain), 400, 10);
    source.volume = 0.5f;
    source.pitch = 2;
    const auto changed = Listen();
    EXPECT_NEAR(Brightness(changed), 800, 20);
    EXPECT_NEAR(Loudness(changed) / Loudness(plain), 0.5f, 0.03f);
}

TEST_F(Audio, ALoopRepeatsOnlyItsSteadyPartUntilItsNodeGoes) {
    AudioSource& source = Play("AudioSource: {clip: rise, loop: true}");
    EXPECT_LT(Brightness(Listen()), 300);
    // With the 0.15 s rendered by the first Listen this makes 4 s, twice the clip's length. Were
    // the whole clip repeated, the next Listen would hear its low beginning again; repeating from
    // loopStart at 1 s keeps it at 800 Hz.
    device.Render(3.85f);
    // The source's own clock has to pass the clip's end as well, or IsPlaying would prove nothing
    // about the loop.
    world.Run(4);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(Brightness(Listen()), 800, 20);
    source.node().Destroy();
    EXPECT_LT(Loudness(Listen()), 1e-4f);
}

TEST_F(Audio, SeekAppliesToTheNextPlayOnly) {
    auto& source = world.Spawn<AudioSource>("AudioSource: {clip: rise}");
    source.Seek(1.5f);
    source.Play();
    EXPECT_NEAR(Brightness(Listen()), 800, 20);
    // The seek was used up by the first Play, so this one starts at 0, where the pitch is still
    // near 200 Hz.
    source.Play();
    EXPECT_LT(Brightness(Listen()), 300);
}

TEST_F(Audio, ASpatialSourceIsHeardOnItsSide) {
    // The listener looks along +z, so the source 10 to the right and 10 ahead stands 45 degrees to
    // its right.
    world.Spawn("{position: [0, 0, -10], AudioListener: {}}");
    Play("{position: [10, 0, 0], AudioSource: {clip: tone, spatial: 1}}");
    const auto stereo = device.Render(0.2f);
    EXPECT_GT(Loudness(Ear(stereo, 1)), 2 * Loudness(Ear(stereo, 0)));
}

TEST_F(Audio, DistortionAddsOvertonesByDegrees) {
    // The clip loops because the three levels are listened to for over a second each, one after
    // another on the same voice.
    AudioSource& source = Play("{AudioSource: {clip: sounds/combat/hum, loop: true}, AudioDistortionFilter: {}}");
    float before = 0;
    for (const float level : {0.0f, 0.5f, 1.0f}) {
        source.node().Get<AudioDistortionFilter>()->distortionLevel = level;
        const float brightness = Brightness(Listen(1));
        // The first round compares with 0 and so just asks for some sound; each later level must
        // be more than 10% brighter than the one before.
        EXPECT_GT(brightness, before * 1.1f) << level;
        before = brightness;
    }
}

TEST_F(Audio, EveryWayAVoiceEndsEarlyFadesOutWithoutAClick) {
    // The crowd gets 50 different clips, since copies of one clip are capped and would not compete
    // for voices as separate sounds do.
    for (int i = 0; i < 50; ++i) world.Define(Concat("other", i), "{type: AudioClip, duration: 1, layers: [{}]}");
    const auto stop = [](AudioSource& source, TestWorld&) { source.Stop(); };
    const auto playAgain = [](AudioSource& source, TestWorld&) {
        // The new voice is silent, so what is still heard after Play is the old voice fading.
        source.volume = 0;
        source.Play();
    };
    const auto makeWay = [](AudioSource& source, TestWorld& world) {
        for (int i = 0; i < 50; ++i)
            world.Spawn<AudioSource>(Concat("AudioSource: {volume: 0, clip: other", i, "}")).Play();
        source.volume = 1;
    };
    // The lambdas capture nothing, which lets them convert to plain function pointers and share
    // one table.
    const std::pair<const char*, void (*)(AudioSource&, TestWorld&)> endings[] = {
        {"stopped", stop}, {"played again", playAgain}, {"made way for a crowd", makeWay}};
    for (const auto& [how, end] : endings) {
        SCOPED_TRACE(how);
        AudioSource& source = Play("AudioSource: {clip: tone}");
        const float level = Peak(Listen(0.05f));
        end(source, world);
        // No step comes first: the fade has to be measured from the very moment the voice was told
        // to end.
        const auto after = Ear(device.Render(0.1f), 0);
        // Below 10 ms the cut would be heard as a click, and above 25 ms the old sound would
        // linger.
        EXPECT_GE(FadeMilliseconds(after, level), 10);
        EXPECT_LE(FadeMilliseconds(after, level), 25);
        source.node().Destroy();
        world.Step();
        // Plays out whatever is left of this ending, so that it is not counted in the next one's
        // level.
        device.Render(0.1f);
    }
}

TEST_F(Audio, TenLoudSoundsAtOnceAreLimitedRatherThanClipped) {
    for (int i = 0; i < 10; ++i) {
        // Ten names make ten clips, which keeps the cap on copies of one clip from doing the
        // limiter's work.
        world.Define(Concat("tone", i), "{type: AudioClip, duration: 1, layers: [{pitch: 400, decay: 0}]}");
        Play(Concat("AudioSource: {clip: tone", i, "}"));
    }
    const auto mix = Ear(device.Render(0.5f), 0);
    // With a projection, max returns the sample itself and not its size, so a negative peak needs
    // the outer abs.
    EXPECT_LE(std::abs(std::ranges::max(mix, {}, [](float sample) { return std::abs(sample); })), 1.0001f);
    // A lone full-scale sine has a level of 0.707, so the limiter may not push the mix far below
    // full scale.
    EXPECT_GT(Loudness(mix), 0.5f);
    // Flattened peaks would show as overtones.
    EXPECT_NEAR(Brightness(mix), 400, 20);
}

TEST_F(Audio, ACrowdOfOneShotsDoesNotCutALoop) {
    Play("AudioSource: {clip: rise, loop: true}");
    for (int i = 0; i < 100; ++i) {
        world.Define(Concat("shot", i), "{type: AudioClip, duration: 1, layers: [{pitch: 400, decay: 0}]}");
        Play(Concat("AudioSource: {clip: shot", i, "}"));
    }
    // The shots last 1 s and are over by now, so that what Listen hears can come from the loop
    // alone.
    device.Render(1.5f);
    // The loop alone is about 0.06; cut, it would leave silence.
    EXPECT_GT(Loudness(Listen()), 0.03f);
}

// The copies share one clip and start without a step between them, which is what makes them a
// pile.
TEST(PiledUpAudio, CopiesOfOneClipStartedTogetherAreCappedAndSpreadInPitch) {
    TestWorld world;
    AudioDevice& device = world->Provide<AudioDevice>(AudioDevice::OpenLoopback(false));
    const auto thuds = [&](int copies) {
        for (int i = 0; i < copies; ++i) world.Spawn<AudioSource>("AudioSource: {clip: sounds/body/thud}").Play();
        auto mix = Ear(device.Render(0.5f), 0);
        // Lets the world's clock run past the thuds just rendered, so that one batch does not
        // count towards the next one's cap.
        world.Run(0.5f);
        return mix;
    };
    const auto one = thuds(1);
    const auto two = thuds(2);
    const auto ten = thuds(10);
    EXPECT_LT(Peak(ten), 2.5f * Peak(one));
    // Two identical copies would simply add up to twice the same wave.
    EXPECT_LT(Peak(two), 1.9f * Peak(one));
    EXPECT_NEAR(Peak(thuds(1)), Peak(one), 1e-4f) << "a copy once the others are over is heard in full";
}

TEST(SilentAudio, ASourceKeepsRealTimeWithoutADevice) {
    TestWorld world;
    auto& source = world.Spawn<AudioSource>("AudioSource: {clip: {duration: 1, layers: [{}]}}");
    // At a tenth of the speed, the 1.1 s run below are just 0.11 s of game time. A source on game
    // time would still be playing at the end.
    Time::Scale(0.1f);
    source.Play();
    world.Run(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    world.Run(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(GameSounds, EveryClipIsAudibleAndFreeOfClicksAndAsLoudAsItsKind) {
    const TestWorld world;
    for (const std::string& path : world->Assets().Files().List("sounds")) {
        if (IsFragment(path)) continue;
        SCOPED_TRACE(path);
        const SoundRecipe& recipe = *world->Assets().Require<AudioClip>(path).Recipe();
        const std::vector<float> samples = Synthesise(recipe);
        // The target is the level of the sound's kind plus its own trim, met to within 0.5 either
        // way.
        EXPECT_NEAR(LoudnessMeter::Momentary(samples, 1), recipe.loudness + recipe.trim, 0.5f)
            << "too loud at its peak for its kind: trim it";
        EXPECT_LE(Peak(samples), kCeiling + 1e-5f);
        EXPECT_GT(Brightness(samples), 200) << "small loudspeakers would not play it";
        EXPECT_LT(std::abs(samples.front()), 0.05f);
        // The sample that follows the last one is the loop's first, or silence for a clip without
        // a loop. A larger step than 0.1 between them would click.
        const float next = recipe.loopStart > 0 ? samples[RoundToInt(recipe.loopStart * kSampleRate)] : 0;
        EXPECT_NEAR(samples.back(), next, 0.1f);
    }
}

TEST(GameSounds, AVoiceDiesAwayBeforeTheEndFadeWouldChopIt) {
    const TestWorld world;
    for (const char* path :
         {"sounds/body/hurt_1", "sounds/body/hurt_2", "sounds/body/hurt_3", "sounds/body/yelp", "sounds/body/death"}) {
        SCOPED_TRACE(path);
        const std::vector<float> samples = Synthesise(*world->Assets().Require<AudioClip>(path).Recipe());
        // Every sound fades over its last eighth, so that none can end in a click.
        const std::span fade = std::span(samples).subspan(samples.size() * 7 / 8, kSampleRate / 100);
        EXPECT_LT(Peak(fade), Peak(samples) / 30) << "the vowel is still sounding";
    }
}

}  // namespace
}  // namespace vf

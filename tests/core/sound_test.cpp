/*
 * Tests the global sound switch and the helpers that start, stop and choose clips on an audio
 * source. The fixture never turns sound on, so a test that needs it does so first. Most checks
 * read the source's state, and one listens to the rendered samples.
 */
#include "core/sound/sound.h"

#include "core/sound/sound_cue.h"
#include "core/sound/sound_ui_pattern.h"
#include "engine/audio/audio_device.h"
#include "support/test_world.h"

namespace vf {
namespace {

class SoundGate : public testing::Test {
protected:
    TestWorld world;
    AudioSource* source = &world.Spawn<AudioSource>("AudioSource: {}");
    AudioClip* hum = &world->Assets().Require<AudioClip>("sounds/combat/hum");
    AudioClip* shot = &world->Assets().Require<AudioClip>("sounds/combat/shot");
};

TEST_F(SoundGate, StartsAndStopsNothingWhileOffButSilencesLoops) {
    // The loopback device hands the mixed samples back to the test, so loudness can be measured
    // without a sound card.
    AudioDevice& device = world->Provide<AudioDevice>(AudioDevice::OpenLoopback());
    const auto isHeard = [&] {
        world.Step();
        // This first tenth of a second is thrown away, so a sound that dies out within it does not
        // count as heard.
        device.Render(0.1f);
        return std::ranges::max(device.Render(0.1f)) > 0.01f;
    };
    Sound::Play(source, shot);
    EXPECT_FALSE(world.Spawn<SoundCue>("SoundCue: {clip: sounds/reward/win}").IsPlaying());
    EXPECT_FALSE(isHeard());

    Sound::isSound(true);
    Sound::StartPlay(source, hum);
    EXPECT_TRUE(isHeard());
    Sound::isSound(false);
    // Stopping has no effect while sound is off, so the source still counts as playing although
    // its output is silent.
    Sound::StopPlay(source);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(isHeard());
}

TEST_F(SoundGate, StoppingAnotherClipOnlyEndsTheLooping) {
    Sound::isSound(true);
    Sound::StartPlay(source, hum);
    Sound::StopPlay(source, shot);
    EXPECT_TRUE(source->IsPlaying());
    // The hum plays on to its end but no longer repeats, so it is over just after one length.
    world.Run(hum->Length() + 0.1f);
    EXPECT_FALSE(source->IsPlaying());

    Sound::StartPlay(source, hum);
    Sound::StopPlay(source, hum);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundGate, DrawsFromAllClipsWithoutDisturbingPlay) {
    Sound::isSound(true);
    // This is a copy of the shared generator. If choosing a clip drew from the shared one, the
    // next numbers would differ at the end.
    Random untouched = Rng();
    std::set<AudioClip*> played;
    for (int i = 0; i < 20; ++i) {
        Sound::Play(source, {hum, shot});
        played.insert(source->clip);
    }
    EXPECT_EQ(played, (std::set{hum, shot}));
    EXPECT_EQ(Rng().Next(), untouched.Next());
}

TEST_F(SoundGate, MenuSoundsShareOneSourceAndIgnoreAMissingClip) {
    Sound::isSound(true);
    // No menu sounds have been spawned at this point, and the call must cope with that.
    SoundUIPattern::Click();
    const auto& menu = world.Spawn<SoundUIPattern>("extends: templates/sound/menu_sounds");
    SoundUIPattern::Click();
    SoundUIPattern::Complete();
    SoundUIPattern::Play(nullptr);
    EXPECT_TRUE(menu.menuAs->IsPlaying());
    EXPECT_EQ(menu.menuAs->clip->Path(), "sounds/ui/complete");
}

}  // namespace
}  // namespace vf

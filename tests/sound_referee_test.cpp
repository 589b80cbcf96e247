#include "harness/sound_referee.h"

#include <gtest/gtest.h>

#include "harness/campaign.h"
#include "harness/staged_level.h"

namespace vf {
namespace {

/// The player beams a rival who charges under the beam's ticks, and shoots him; the win's stinger follows.
TEST(SoundReferee, AShortFightIsHeardWithoutClicksFlickersOrAClippedMix) {
    const FightSound sound = HearFight(1, 3, WithOnlyLevel(LevelAgainst("templates/enemies/punk", {3, 0})),
                                       [](Campaign& campaign) { campaign.pilot.skill.beamChance = 100; });
    const auto heard = [&](std::string_view clip) {
        return std::ranges::count_if(sound.voices, [&](const FightSound::Voice& voice) {
            return voice.clip == clip && voice.start >= 0 && voice.start <= sound.seconds;
        });
    };
    ASSERT_TRUE(sound.isWon);
    ASSERT_GT(heard("sounds/combat/beam"), 0);
    ASSERT_GT(heard("sounds/combat/charge"), 0);
    EXPECT_EQ(sound.hardStops, 0);
    EXPECT_EQ(sound.flickerPlays, 0);
    EXPECT_LE(sound.peakBeforeLimiterDbfs, -1);
    EXPECT_EQ(sound.fullScaleSamples, 0);
    EXPECT_GE(sound.stingerLufs, sound.fightLufs);
}

}  // namespace
}  // namespace vf

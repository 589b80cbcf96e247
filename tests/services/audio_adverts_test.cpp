/*
 * Plays audio adverts through the shared hub and records which callbacks the local player
 * triggers. One string collects them in order across several adverts, and a second test checks
 * that the switch keeps the whole feature out.
 */
#include <gmock/gmock.h>

#include "core/sound/sound.h"
#include "core/sound/sound_cue.h"
#include "services/adverts/audio_ad_manager.h"
#include "services/providers/local_audio_ads.h"
#include "support/services_world.h"

namespace vf::Quillo {
namespace {

TEST(AudioAdverts, ReportEachEndingAndKeepEarlierCallbacks) {
    ServicesWorld world;
    world.Start();
    world.TakeEvents();
    Sound::isSound(true);
    auto& hub = AdvertisementManager::Shared();
    auto& player = *world->FindFirst<LocalAudioAds>();
    std::string heard;
    // Makes a callback that appends its word, so both the order and the number of calls can be
    // read off the string.
    const auto note = [&](const char* word) { return [&heard, word] { heard += word; }; };

    EXPECT_TRUE(world->FindFirst<AudioAdManager>()->IsAudioAdReadyToPlay());
    hub.OnPlayAudioInterstitialdAd.Invoke(true,
                                          {note("start "), note("skip "), note("stop "), note("fail "), note("end ")});
    world.Run(1);
    EXPECT_TRUE(player.jingle->IsPlaying());
    EXPECT_THAT(world.TakeEvents(), testing::ElementsAre("ad_revenue"));
    player.Skip();
    EXPECT_FALSE(player.jingle->IsPlaying());

    // Passes no callbacks, so the ones from the first request must go on answering for this and
    // the later adverts.
    hub.OnPlayAudioRewardedAd.Invoke(false, {});
    world.Run(1);
    player.Skip();
    world.Run(3);
    hub.OnPlayAudioRewardedAd.Invoke(false, {});
    player.Stop();
    world.Providers().adFault = AdFault::NoFill;
    hub.OnPlayAudioRewardedAd.Invoke(false, {});
    world.Run(1);
    // The first advert gives start and skip. The second starts, ignores the skip and ends by
    // itself. The third is stopped before it starts, and the fourth finds nothing to play.
    EXPECT_EQ(heard, "start skip start end stop fail ");
}

TEST(AudioAdverts, AreNotOfferedWhenSwitchedOff) {
    ServicesWorld world;
    world.Settings().AudioAdService = false;
    world.Start();
    EXPECT_FALSE(world->FindFirst<AudioAdPlugin>());
    // No listener either, so a request sent to the hub goes nowhere.
    EXPECT_EQ(AdvertisementManager::Shared().OnPlayAudioRewardedAd.ListenerCount(), 0u);
}

}  // namespace
}  // namespace vf::Quillo

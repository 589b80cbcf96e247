/*
 * Checks when an interactive area reports that a fighter came in or left, and when it may show an
 * advert. The walk-in tests call Active and Deactive as a visit would and compare the callbacks'
 * order in one string. The advert tests toggle a remote switch and look at the advert lock.
 */
#include "game/training/areas/interactive_area.h"

#include "engine/effects/sprite_renderer.h"
#include "engine/render/material.h"
#include "services/adverts/ads_manager.h"
#include "services/remote/remote_config_values.h"
#include "support/services_world.h"

namespace vf {
namespace {

class WalkInArea : public testing::Test {
protected:
    // The callbacks write to the fixture's string, so the order of all reports can be compared at
    // once.
    InteractiveArea& Place(const std::string& yaml) {
        auto& area = world.Spawn<InteractiveArea>(yaml);
        area.Initialize([this] { heard += "in "; }, [this] { heard += "out "; });
        world.Step();
        return area;
    }

    TestWorld world;
    std::string heard;
};

TEST_F(WalkInArea, ReportsEachVisitOnce) {
    InteractiveArea& area = Place("extends: templates/training/areas/pad");
    // Leaving an area that was never entered reports nothing, so the string starts with "in".
    area.Deactive();
    area.Active();
    area.Active();
    area.Deactive();
    area.Deactive();
    area.Active();
    EXPECT_EQ(heard, "in out in ");
}

TEST_F(WalkInArea, ActsOnlyForAFighterWhoStaysUntilTheRingHasClosed) {
    InteractiveArea& area = Place("extends: templates/training/areas/timed_pad\nInteractiveArea: {timeLoad: 2}");
    // Degrees of the ring still open: 360 before filling, about 180 after 1 s of a 2 s load, 0
    // once closed.
    const auto openDegrees = [&] { return area.progressSr->DrawnMaterial().GetFloat("_Arc2"); };

    area.Active();
    world.Run(1);
    EXPECT_NEAR(openDegrees(), 180, 5);
    area.Deactive();
    EXPECT_EQ(openDegrees(), 360);

    // Back in the same frame: the abandoned fill must not finish on the new one's behalf.
    area.Active();
    // Just short of a full 2 s load. The "out" comes from the earlier departure, although that
    // visit never got as far as "in".
    world.Run(1.9f);
    EXPECT_EQ(heard, "out ");
    world.Run(3);
    EXPECT_EQ(heard, "out in ");
    EXPECT_EQ(openDegrees(), 0);

    area.Deactive();
    area.Active();
    world.Run(2.1f);
    EXPECT_EQ(heard, "out in out in ");
}

TEST(WalkInAreaAdvert, NeedsItsRemoteSwitch) {
    ServicesWorld world;
    world.Start();
    const auto& area = world.Spawn<InteractiveArea>("InteractiveArea: {isIntTriger: true, remoteId: pad_advert}");
    world.Ads().ShowInterstitalTimer(0);
    world.Step();

    area.ActiveIntTrigerPoint();
    EXPECT_FALSE(world.Ads().IsActiveLock());

    Quillo::RemoteConfigValues::SetBooleanValueModel("pad_advert", true);
    area.ActiveIntTrigerPoint();
    EXPECT_TRUE(world.Ads().IsActiveLock());
}

TEST(WalkInAreaAdvert, IsSkippedInAWorldWithoutAdverts) {
    TestWorld world;
    const auto& area = world.Spawn<InteractiveArea>("InteractiveArea: {isIntTriger: true, remoteId: pad_advert}");
    Quillo::RemoteConfigValues::SetBooleanValueModel("pad_advert", true);
    // There is nothing to expect here; the test passes if the call and the following step get
    // through without an advert service.
    area.ActiveIntTrigerPoint();
    world.Step();
}

}  // namespace
}  // namespace vf

/*
 * Drives the rating popup by tapping its named nodes and checks what that leaves behind: star
 * colours, store visits, closing calls and the flag in the save. The fixture starts a save system
 * and then the popup in one test world, and two lambdas count visits and closings.
 */
#include "core/save/save_system.h"
#include "core/studio/rate_us_manager.h"
#include "engine/canvas/image.h"
#include "engine/system/links.h"
#include "support/touch.h"

namespace vf::Vantor {
namespace {

class RateUs : public testing::Test {
protected:
    RateUs() {
        LoadSave();
        world->Get<Links>().browser = [this](const std::string&) { ++storeVisits; };
        popup = &world.Spawn<RateUsManager>("extends: templates/services/rate_us",
                                            &world.Spawn("extends: templates/ui/kit/screen"));
        popup->androidUrl = "https://example.com/store";
        popup->Active([this] { ++closings; });
        world.Run(1);
    }

    // Kept apart from the constructor because a restarted world needs its save system spawned and
    // stepped again before the saved flag can be read.
    void LoadSave() {
        world.Spawn("extends: templates/core/save_system");
        world.Step();
    }
    void Press(const char* name) { Tap(world, *popup->node().Find(name)); }

    TestWorld world;
    Ref<RateUsManager> popup;
    int storeVisits = 0;
    int closings = 0;
};

TEST_F(RateUs, FourStarsAreSavedAndOpenTheStore) {
    Press("$Star4");
    // A second tap must not change the choice. Had it counted, the fourth star (index 3) would
    // have gone dark.
    Press("$Star1");
    EXPECT_EQ(popup->rateStars[3]->starIm->color, popup->rateStars[3]->onCol);
    EXPECT_EQ(popup->rateStars[4]->starIm->color, popup->rateStars[4]->offCol);
    world.Run(0.3f);
    EXPECT_EQ(storeVisits, 0);
    world.Run(1);
    EXPECT_EQ(storeVisits, 1);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(popup);

    world.Restart();
    LoadSave();
    EXPECT_TRUE(SaveSystem::ins->save.isRateUs);
}

TEST_F(RateUs, ThreeStarsAreThankedForAndAHastyCloseIsIgnored) {
    Press("$Star3");
    // Close follows the star with no time in between, and the popup must still be there a second
    // later.
    Press("$Close");
    world.Run(1);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->rateThanksGo->IsActive());
    EXPECT_FALSE(popup->rateUsGo->IsActive());

    Press("$Done");
    world.Run(0.5f);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(storeVisits, 0);
    EXPECT_FALSE(SaveSystem::ins->save.isRateUs);
}

}  // namespace
}  // namespace vf::Vantor

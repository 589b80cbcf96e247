/*
 * Plays the boot scene up to just before and just after the four-second mark, with and without the
 * studio logo. The scene has to change between 3.9 and 4.1 s, and the adverts may turn on only
 * then.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/scene_loader.h"
#include "services/adverts/mediation_manager.h"
#include "services/intro/intro_animation_controller.h"
#include "support/services_world.h"

namespace vf::Quillo {
namespace {

TEST(Intro, StacksItsCardsAndHoldsTheBootSceneForFourSeconds) {
    for (const bool hasStudioLogo : {true, false}) {
        const ServicesWorld world;
        world.Define("scenes/boot", "children: {Boot: {}}");
        world.Settings().StudioLogo = hasStudioLogo;
        auto& scenes = world->Get<SceneLoader>();
        scenes.LoadNow(0);
        world.Run(3.9f);

        ASSERT_EQ(scenes.CurrentIndex(), 0);
        const auto& intro = *world->FindFirst<IntroAnimationController>();
        // The cards sit at y = 0, -40 and -80.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(intro.cards[i]->AnchoredPosition(), Vec2(0, -40 * i));
        EXPECT_EQ(intro.logo->Alpha(), 1);
        EXPECT_TRUE(intro.eyeBlink->IsActive());
        EXPECT_EQ(intro.studioLogo->node().IsActive(), hasStudioLogo);
        const Ref<MediationManager> adverts = world->FindFirst<MediationManager>();
        EXPECT_FALSE(adverts->IsOn());

        world.Run(0.2f);
        EXPECT_EQ(scenes.CurrentIndex(), 1);
        // The reference was taken in scene 0, so this also proves that the manager outlived the
        // change of scene.
        EXPECT_TRUE(adverts && adverts->IsOn());
    }
}

}  // namespace
}  // namespace vf::Quillo

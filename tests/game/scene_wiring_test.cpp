// What the two game scenes hold besides the fight: the stats' clean start, the training tools and the tab bar.

#include "combat/fighters/training_player.h"
#include "core/save/save_system.h"
#include "core/sky/sky_manager.h"
#include "core/stats/idle_parameter_data.h"
#include "core/stats/idle_parameters_container.h"
#include "core/wallet/currency.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene_loader.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_scene_manager.h"
#include "game/training/levels/training_level.h"
#include "game/training/training_game_logic.h"
#include "game/training/training_ui_manager.h"
#include "harness/campaign.h"
#include "services/adverts/ads_manager.h"
#include "support/main_scene.h"
#include "support/started_save.h"
#include "support/touch.h"
#include "ui/layout/horizontal_group_layout.h"

namespace vf {
namespace {

constexpr int kTrainingScene = 3;

Surroundings WithDebug() {
    Surroundings surroundings;
    surroundings.debug = true;
    return surroundings;
}

// Starts the save system only if none is running, so it works in a fresh world as well as in one
// where the main scene has been opened. Two steps pass before the singleton is dereferenced.
TrainingGameLogic& OpenTrainingScene(TestWorld& world) {
    if (!SaveSystem::ins) StartSaveSystem(world);
    world->Get<SceneLoader>().LoadNow(kTrainingScene);
    world.Step(2);
    return *TrainingGameLogic::ins;
}

// Throws with the path in the message instead of returning null, so a renamed node fails the test
// by name and not as a crash.
Node& Find(const TestWorld& world, std::string_view path) {
    Node* found = world->SceneRoot().Find(path);
    if (!found) throw std::runtime_error(Concat("no ", path));
    return *found;
}

// The stats are assets of the world and outlive a scene, so a booster stays on them until
// something takes it off. Each scene has to do that for itself when it starts.
TEST(SceneStats, EachGameSceneStartsWithoutTheBoostersThatAnotherLeftOnItsStats) {
    TestWorld world;
    const std::vector<std::string> stats{"stats/power", "stats/super_mode_power", "stats/training/health",
                                         "stats/training/damage", "stats/training/speed"};
    const auto leaveBoosters = [&] {
        for (const std::string& path : stats)
            world->Assets().Require<IdleParameterData>(path).AddBooster({"left", 50, true});
    };
    const auto boosted = [&] {
        std::vector<std::string> found;
        for (const std::string& path : stats) {
            if (world->Assets().Require<IdleParameterData>(path).isBooster()) found.push_back(path);
        }
        return found;
    };

    leaveBoosters();
    OpenMainScene(world);
    world.Step();
    EXPECT_EQ(boosted(), std::vector<std::string>{}) << "main";

    // Put on again while the main scene is open, because its start has already cleared the first
    // ones. Otherwise the training scene would have nothing to remove.
    leaveBoosters();
    OpenTrainingScene(world);
    EXPECT_EQ(boosted(), std::vector<std::string>{}) << "training";
}

TEST(TrainingTools, TheDebugButtonsReachTheTrainingControllerAndNotAPlayer) {
    {
        // Without the debug setting the tools must not exist at all. The block destroys this world
        // before the second one is built.
        TestWorld world;
        OpenTrainingScene(world);
        EXPECT_EQ(world->SceneRoot().Find("DebugTools/Tools"), nullptr);
    }
    TestWorld world{WithDebug()};
    TrainingGameLogic& logic = OpenTrainingScene(world);
    const auto press = [&](std::string_view button) {
        // Buttons ignore taps until they have been in sight for kSightSeconds. The wait is
        // therefore repeated for the button inside the panel, which the first tap has only just
        // opened.
        world.Run(2 * Button::kSightSeconds);
        Tap(world, Find(world, "DebugTools/Tools/Debug"));
        world.Run(2 * Button::kSightSeconds);
        Tap(world, Find(world, Concat("DebugTools/Tools/Panel/Frame/Buttons/", button)));
        world.Run(0.3f);
    };

    const double shards = TrainingUIManager::ins->crystalShardsMS->Value();
    press("AddMoney");
    EXPECT_EQ(TrainingUIManager::ins->crystalShardsMS->Value(), shards + 100);

    const int level = logic.Level();
    press("NextLevel");
    EXPECT_EQ(logic.Level(), level + 1);
    press("PreviousLevel");
    EXPECT_EQ(logic.Level(), level);

    logic.skyManager->SetSetting(TypeSky::Hell);
    press("RandomSky");
    // The pick is random, so the test asks only that it is one of the skies this level lists.
    EXPECT_NE(std::ranges::find(logic.gameLevel->typesSky, logic.skyManager->currentSky),
              logic.gameLevel->typesSky.end());

    TrainingPlayer& fighter = *logic.gamePlayer;
    // Health is lowered to 1 first, or a reload that did nothing would pass as well.
    fighter.Live(1);
    press("ReloadStats");
    EXPECT_EQ(fighter.Live(), fighter.MaxLive());
}

TEST(TabBarRow, ItsRowIsLaidOutAfreshAsTheChosenTabWidens) {
    TestWorld world;
    OpenMainScene(world);
    world.Run(1);
    auto& row = *world->FindFirst<HorizontalGroupLayout>();
    ASSERT_EQ(row.childRt.size(), 3u);
    const auto area = [](const Ref<UiRect>& rect) { return UiRect::ScreenAreaOf(rect->node()); };
    // Walks the row from left to right and expects each tab to begin where the one before it
    // ended. Tabs 100, 200 and 100 wide must start at 0, 100 and 300 and end at the row's edge,
    // 400.
    const auto expectEdgeToEdge = [&](std::string_view when) {
        float left = area(row.childRt.front()).min.x;
        for (const Ref<UiRect>& tab : row.childRt) {
            EXPECT_NEAR(area(tab).min.x, left, 0.5f) << when << " " << tab->node().Name();
            left = area(tab).max.x;
        }
        EXPECT_NEAR(area(row.childRt.front()).min.x, area(row.mainRt).min.x, 0.5f) << when;
        EXPECT_NEAR(area(row.childRt.back()).max.x, area(row.mainRt).max.x, 0.5f) << when;
    };
    expectEdgeToEdge("at rest");
    const float chosen = area(row.childRt[1]).Size().x;
    Tap(world, row.childRt[0]->node());
    world.Run(0.1f);
    // Proves that the widths are already changing after 0.1 seconds. Without it the second check
    // could be measuring the row at rest again.
    ASSERT_LT(area(row.childRt[1]).Size().x, chosen) << "the fight tab narrows as the skins tab is chosen";
    expectEdgeToEdge("on the way");
}

TEST(SceneLocations, TheDebugPanelsLocationHoldsTheWholeCampaign) {
    TestWorld world{WithDebug()};
    GameLogic& game = OpenMainScene(world);
    ASSERT_TRUE(LevelSceneManager::ins);
    // The debug location must cover as many levels as the campaign's own manager reports, so
    // adding levels to one alone breaks this.
    EXPECT_EQ(LevelSceneManager::ins->countLevelGroup, game.levelManager->GetCountLevels());
    EXPECT_EQ(LevelSceneManager::ins->GetCountLevels(), game.levelManager->GetCountLevels());
    EXPECT_EQ(LevelSceneManager::ins->GetSceneId(), 2);
}

TEST(CraterSky, TheLastLevelLaysItsOwnPresetOverTheGroupsSky) {
    TestWorld world;
    GameLogic& game = OpenMainScene(world);
    // Finds the lighting anew on each call, so the colour belongs to the level generated last.
    const auto fog = [&] { return world->FindFirst<Lighting>()->fogColor; };
    game.Level(29);
    game.GenerationLevel();
    world.Step(2);
    // Level 29 supplies the group's fog for comparison. Level 30 must match its own preset and
    // also differ from this, or a preset that merely repeated the group's colour would pass.
    const Color group = fog();
    game.Level(30);
    game.GenerationLevel();
    world.Step(2);
    const auto* preset = world->FindFirst<SkySettingPatern>();
    ASSERT_TRUE(preset);
    EXPECT_EQ(fog(), preset->fogC);
    EXPECT_NE(fog(), group);
}

TEST(EndScreen, TheFightIsDimmedBehindTheBannerToo) {
    HeadlessGame game;
    Campaign campaign(game, 1);
    campaign.SkipToLevel(2);
    campaign.pilot.StartFight();
    // Ends the fight as a win without playing it, since only the end screen matters here.
    GameLogic::ins->Complete();
    game.Await("the banner", [] { return AdsManager::IsBannerActive(); });
    game.Run(0.5f);
    const Node* strip = game.FindActive("End/UnderBanner");
    ASSERT_TRUE(strip);
    const Area under = UiRect::ScreenAreaOf(*strip);
    const Area above = UiRect::ScreenAreaOf(*game.FindActive("End/Dimmer"));
    // Makes sure that the banner has a real height, so the strip under it has something to cover.
    EXPECT_GT(AdsManager::BannerHeight(), 40);
    EXPECT_NEAR(under.min.y, 0, 0.5f);
    // The strip starts at the bottom of the screen and ends where the main dimmer begins, so no
    // bright gap is left between them.
    EXPECT_NEAR(under.max.y, above.min.y, 0.5f);
}

}  // namespace
}  // namespace vf

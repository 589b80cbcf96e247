/*
 * Takes the game from the boot scene through the loading screen to the scene asked for, then
 * checks how a scene context places effects and how scene data is loaded by name.
 * AsyncLoadScene::ins exists as long as the screen does, so the first test reads its progress
 * there and waits for it to become empty.
 */
#include "core/context/core_game_logic.h"
#include "core/context/game_scene_manager.h"
#include "core/relays/destroy_me.h"
#include "core/save/save_system.h"
#include "core/studio/async_load_scene.h"
#include "core/studio/game_scene_data.h"
#include "engine/canvas/image.h"
#include "engine/scene/scene_loader.h"
#include "support/test_world.h"

namespace vf {
namespace {

using Vantor::AsyncLoadScene;

// Scene ids as OpenScene takes them; the data asset in the last test holds the id of kTraining.
constexpr int kBoot = 1;
constexpr int kMain = 2;
constexpr int kTraining = 3;

TEST(LoadingScreen, WaitsForEachSceneToStartAndLeadsToTheOneAskedFor) {
    const TestWorld world;
    world.Define("scenes/main", "children: {Empty: {}}");
    world.Define("scenes/training", "children: {Empty: {}}");
    // The scene is already current after 3 s, but the screen stays up with its bar below 0.8 until
    // the scene is marked as done.
    const auto arriveAt = [&](int scene) {
        world.Run(3);
        EXPECT_EQ(GameSceneManager::CurrentId(), scene);
        ASSERT_TRUE(AsyncLoadScene::ins);
        EXPECT_LT(AsyncLoadScene::ins->progressIm->fillAmount, 0.8f);

        AsyncLoadScene::ins->isLoadSceneDone = true;
        // Once the scene is done, the bar goes by timeOverLoad, so half that time must show about
        // 0.5.
        world.Run(AsyncLoadScene::ins->timeOverLoad / 2);
        EXPECT_NEAR(AsyncLoadScene::ins->progressIm->fillAmount, 0.5f, 0.05f);
        EXPECT_TRUE(world.RunUntil([] { return !AsyncLoadScene::ins; }, 1));
        EXPECT_EQ(GameSceneManager::idLoadScene(), GameSceneManager::kNoScene);
    };

    GameSceneManager::OpenScene(kBoot);
    arriveAt(kMain);
    GameSceneManager::OpenScene(kBoot, kTraining);
    arriveAt(kTraining);
    // Boot was opened twice, so a second save system or a second load of the data would show here.
    EXPECT_EQ(world->SceneRoot().GetAllInChildren<SaveSystem>().size(), 1u);
    EXPECT_EQ(world.Logged("Logic.LoadJson"), 1);
}

TEST(SceneContext, PlacesEffectsAndSendsPooledOnesBack) {
    TestWorld world;
    world.Define("spark", "destroyMe: {deathtimer: 1}");
    auto& scene = world.Spawn<CoreGameLogic>("{CoreGameLogic: {otherParent: ./Effects}, children: {Effects: {}}}");
    const Node* spark = scene.GetResource("spark");
    const Ref<Node> copy = scene.CreateEffectGo(spark, {1, 2, 3}, kRight, false);
    const Ref<Node> pooled = scene.CreateEffectGo(spark, {4, 5, 6}, kUp, 2, true);
    EXPECT_EQ(copy->Parent(), scene.OtherParent());
    EXPECT_TRUE(Near(copy->Forward(), kRight));
    EXPECT_TRUE(pooled->IsActive());
    // The effect faces up at a scale of 2, so one unit along its own forward is 2 higher: 5 + 2 =
    // 7.
    EXPECT_TRUE(Near(pooled->TransformPoint(kForward), {4, 7, 6}));

    world.Run(1.1f);
    // The plain copy is destroyed after its second, while the pooled one is put away and handed
    // out by the next request. The last argument decides this, as the template says nothing about
    // pooling.
    EXPECT_FALSE(copy);
    EXPECT_EQ(scene.CreateEffectGo(spark, {}, kUp, true), pooled);
    EXPECT_EQ(scene.GetResource("stats/power"), nullptr);
}

TEST(GameSceneData, IsFoundByItsName) {
    const TestWorld world;
    world.Define("Game Scene Data", "{type: GameSceneData, idLoadScene: 3}");
    ASSERT_TRUE(Vantor::GameSceneData::Load());
    EXPECT_EQ(Vantor::GameSceneData::Load()->IdLoadScene(), kTraining);
}

}  // namespace
}  // namespace vf

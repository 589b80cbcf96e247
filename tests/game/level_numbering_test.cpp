/*
 * Checks how a level number, which grows without end, is turned into a group and a place in it,
 * first as plain arithmetic, then through the manager's templates and icons, and last through the
 * scene manager and the save.
 */
#include <gmock/gmock.h>

#include "core/parameters/parameter.h"
#include "core/save/save_system.h"
#include "engine/render/texture.h"
#include "game/levels/level.h"
#include "game/levels/level_group.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_scene_manager.h"
#include "support/started_save.h"

namespace vf {
namespace {

TEST(LevelNumbering, RunsThroughTheGroupsAndStartsOver) {
    // The groups hold 20 levels together. Level 6 skips the empty group, 21 starts over, and
    // numbers below 1 count as 1. For INT32_MAX, (2147483647 - 1) % 20 = 6, which is place 1 in
    // the third group.
    const std::pair<int, LevelPlace> cases[] = {
        {1, {0, 0}},  {5, {0, 4}}, {6, {2, 0}},         {12, {3, 1}},        {20, {3, 9}},
        {21, {0, 0}}, {0, {0, 0}}, {INT32_MIN, {0, 0}}, {INT32_MAX, {2, 1}},
    };
    for (const auto& [level, place] : cases) EXPECT_EQ(PlaceOfLevel(level, {5, 0, 5, 10}), place) << level;
    EXPECT_EQ(PlaceOfLevel(3, {}), LevelPlace{});
}

TEST(LevelNumbering, TheManagerFindsTemplatesAndIconsAndCanRepeatItsRounds) {
    TestWorld world;
    world.Define("a", "Level: {gravityForce: 1}");
    world.Define("b", "Level: {gravityForce: 2}");
    auto& levels = world.Spawn<LevelManager>(R"(
LevelManager: {levelGroups: [./First, ./Second], levelGroup1: [./First], levelGroup2: [./Second], countLevel: 7}
children:
  First: {Parameter: {icon: icons/star}, LevelGroup: {parameter: ., levelsPath: [a, gone], isBoss: [false, true]}}
  Second: {Parameter: {icon: icons/gem}, LevelGroup: {parameter: ., levelsPath: [b], isBoss: [false]}}
)");
    EXPECT_EQ(levels.GetLevel(3)->gravityForce, 2);
    // Level 4 is past the three that exist and wraps round to the first group. The template "gone"
    // is not defined, so its place holds null rather than being dropped.
    EXPECT_THAT(levels.GetGroupLevels(4), testing::ElementsAre(levels.GetLevel(1), nullptr));
    EXPECT_EQ(levels.GetGroup(1)->GetLevel(2), nullptr);
    EXPECT_EQ(levels.GetGroupIcons(3)[0]->Path(), "icons/gem");
    EXPECT_EQ(levels.GetGroupIcons(3)[1]->Path(), "icons/star");

    levels.CheckAllLevelsCount();
    levels.CreateLevelGroups();
    EXPECT_EQ(levels.GetCountLevels(), 4);
    // Before the rebuild this number wrapped round to the first group.
    EXPECT_EQ(levels.GetLevel(4)->gravityForce, 2);
}

TEST(LevelNumbering, TheSceneManagerFindsTheSceneOfTheSavedLevel) {
    TestWorld world;
    StartSaveSystem(world).save.level = 9;
    auto& scenes =
        world.Spawn<LevelSceneManager>("LevelSceneManager: {targetFPS: 30, sceneLocations: [[2, 2], [3, 3]]}");
    // Scenes of two and three levels make a round of five: (9 - 1) % 5 = 3, less the two of scene
    // 2, leaves place 1 in scene 3.
    EXPECT_EQ(scenes.GetSceneId(), 3);
    EXPECT_EQ(scenes.GetLevelId(9), 1);

    const Ref<Node> second = &world.Spawn("LevelSceneManager: {targetFPS: 10}");
    world.Step();
    // A second manager removes itself and must not bring its own frame rate along.
    EXPECT_FALSE(second);
    EXPECT_EQ(world->targetFrameRate, 30);
}

}  // namespace
}  // namespace vf

/*
 * Writes a campaign of plain levels as templates and opens the main scene on it. RowOf turns enemy
 * names into a level with walls, DefineCampaign registers these levels in place of the game's own,
 * and OpenMainScene loads the scene last, when templates and save are ready.
 */
#include "support/main_scene.h"

#include "core/save/save_system.h"
#include "engine/scene/scene_loader.h"
#include "harness/staged_level.h"
#include "support/started_save.h"

namespace vf {
namespace {

// Going straight to this index passes over the boot scene, 0, and the one after it.
constexpr int kMainScene = 2;

bool IsBoss(const std::string& enemy) { return enemy.starts_with("bosses/"); }

std::string RowOf(const std::vector<std::string>& enemies) {
    std::string names;
    std::string nodes;
    for (int i = 0; i < std::ssize(enemies); ++i) {
        // Enemies stand 3 m apart from x = -15. The walls' inner faces are at -20 and 20, so
        // twelve fit (the last at 18) and a thirteenth would stand in the wall.
        names += Concat("$Enemy", i, ", ");
        nodes += Concat("  Enemies/Enemy", i, ": {extends: templates/enemies/", enemies[i], ", position: [", 3 * i - 15,
                        ", 40, 0]}\n");
    }
    // The walls and limits that SetSizeLevel makes of 40 x 60 m.
    return Concat("extends: levels/_level\nLevel: {levelSize: [40, 60, 0], getIEnemies: [", names,
                  "], cameraLimitRect: {left: -21, right: 21, down: -5, top: 57}}\nchildren:\n", nodes,
                  "  Walls/Left: {position: [-22, 25, 0], scale: [4, 60, 4]}\n",
                  "  Walls/Right: {position: [22, 25, 0], scale: [4, 60, 4]}\n",
                  "  Walls/Top: {position: [0, 57, 0], scale: [48, 4, 4]}\n",
                  "  Walls/Bottom: {position: [0, -7, 0], scale: [48, 4, 4]}\n");
}

void DefineCampaign(const TestWorld& world, const std::vector<TestLevel>& levels) {
    std::string paths;
    std::string bosses;
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string path = Concat("levels/test", i);
        world.Define(path + "_row", RowOf(levels[i].enemies));
        // A second template on top of the row lets overrides name Level or children again without
        // repeating a key in one document.
        world.Define(path, Concat("extends: ", path, "_row\n", levels[i].overrides));
        paths += path + ", ";
        // Runs parallel to `paths`: one flag for each level.
        bosses += std::ranges::any_of(levels[i].enemies, IsBoss) ? "true, " : "false, ";
    }
    world.Define("templates/game/campaign", Concat("LevelManager: {levelParent: ., levelGroups: [.]}\n",
                                                   "LevelGroup: {levelsPath: [", paths, "], isBoss: [", bosses, "]}"));
}

}  // namespace

GameLogic& OpenMainScene(TestWorld& world, const std::vector<TestLevel>& levels) {
    if (!levels.empty()) DefineCampaign(world, levels);
    RemoveTutorials(*world);
    // A test may have started its own save first; that one is kept.
    if (!SaveSystem::ins) StartSaveSystem(world);
    world->Get<SceneLoader>().LoadNow(kMainScene);
    world.Step();
    return *GameLogic::ins;
}

}  // namespace vf

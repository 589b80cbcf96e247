/*
 * Builds level templates as YAML text and adds them to a world's asset files while the game
 * prepares it. LevelAgainst ends inside its children block, so the indented lines from Placed can
 * simply be appended, as LevelWithLedge does.
 */
#include "harness/staged_level.h"

#include "engine/scene/asset_store.h"

namespace vf {

void RemoveTutorials(World& world) {
    world.Assets().Files().Add("templates/game/tutorial_list", "TutorialManager: {}");
}

HeadlessGame::Options WithOnlyLevel(const std::string& yaml, HeadlessGame::Options options) {
    // The text and the earlier prepare are captured by value, because the callback runs after this
    // function has returned. The caller's own preparation goes first.
    options.prepare = [yaml, earlier = options.prepare](World& world) {
        if (earlier) earlier(world);
        RemoveTutorials(world);
        world.Assets().Files().Add("levels/staged", yaml);
        world.Assets().Files().Add("templates/game/campaign", R"(
LevelManager: {levelParent: ., levelGroups: [./Group]}
children:
  Group:
    Parameter: {icon: icons/island}
    LevelGroup: {parameter: ., levelsPath: [levels/staged], isBoss: [false]}
)");
    };
    return options;
}

std::string LevelAgainst(const std::string& enemyTemplate, Vec2 position, const std::string& overrides) {
    return Concat("extends: levels/meadow/_meadow\nLevel: {getIEnemies: [$Rival]}\nchildren:\n",
                  "  Behaviors: !replace {extends: templates/enemies/behaviors}\n",
                  Placed("Enemies/Rival", enemyTemplate, position, overrides));
}

std::string LevelWithLedge(const std::string& enemyTemplate, Vec2 position, const std::string& overrides) {
    return LevelAgainst(enemyTemplate, position, overrides) +
           Placed("Scenery/Ledge", "templates/scenery/meadow/slab", position);
}

std::string Placed(const std::string& name, const std::string& path, Vec2 position, const std::string& overrides) {
    // The two leading spaces make the entry a child of the level. Empty overrides leave a trailing
    // comma, which YAML allows in braces.
    return Concat("  ", name, ": {extends: ", path, ", position: [", position.x, ", ", position.y, ", 0], ", overrides,
                  "}\n");
}

}  // namespace vf

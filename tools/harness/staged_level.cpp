#include "harness/staged_level.h"

#include "engine/scene/asset_store.h"

namespace vf {

HeadlessGame::Options WithOnlyLevel(const std::string& yaml, HeadlessGame::Options options) {
    options.prepare = [yaml, earlier = options.prepare](World& world) {
        if (earlier) earlier(world);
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
    return Concat("extends: levels/meadow/_meadow\nLevel: {getIEnemies: [$Rival]}\n",
                  "children: {Behaviors: !replace {extends: templates/enemies/behaviors}, ",
                  "Enemies/Rival: {extends: ", enemyTemplate, ", position: [", position.x, ", ", position.y, ", 0], ",
                  overrides, "}}");
}

}  // namespace vf

/*
 * Checks level data at two depths: small levels written here show what the rules for names, size,
 * gravity and missions do, and the shipped levels are then walked through one by one to see that
 * they keep to them. Those walks replace the level in an open main scene, or spawn each level in a
 * world of its own. Physics queries do much of the judging, so where a level was just moved or
 * swapped, a step often has to pass before they are asked.
 */
#include "game/levels/level.h"

#include <gmock/gmock.h>

#include <deque>
#include <filesystem>

#include "combat/fighters/player.h"
#include "combat/health/aim_marker.h"
#include "combat/health/mob_parameter.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/levels/level_group.h"
#include "game/levels/level_manager.h"
#include "game/levels/local_gravity_updater.h"
#include "game/main/ui_manager.h"
#include "game/missions/level_mission.h"
#include "game/missions/level_mission_count.h"
#include "game/missions/level_mission_unit.h"
#include "harness/source_folder.h"
#include "support/main_scene.h"

namespace vf {
namespace {

TEST(LevelData, TwoBodiesOfOneNameAreRefused) {
    const TestWorld world;
    world.Define("twins", R"(
extends: levels/_level
children:
  Enemies/Punk: {extends: templates/enemies/punk}
  Scenery/Punk: {extends: templates/props/crate, active: false}
)");
    // The bodies have different parents and one is inactive, yet they still clash: only the last
    // part of the path counts, and the error comes on loading, before anything is spawned.
    EXPECT_THAT([&] { world->Assets().Load("twins"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("two bodies are named Punk")));
}

TEST(LevelData, MarksThatCarryNoBehaviourCanBePlaced) {
    TestWorld world;
    EXPECT_EQ(world.Spawn("{LevelTask: , I: }").Components().size(), 2U);
}

TEST(LevelData, SetSizeLevelEnclosesTheAreaWithWallsAndTheCameraLimitsFollowButLoadingLeavesThemBe) {
    TestWorld world;
    auto& level = world.Spawn<Level>(
        "{extends: levels/_level, Level: {levelSize: [10, 6, 0], midleDown: [2, -1, 0], colliderOffsetT: 3}}");
    EXPECT_EQ(level.cameraLimitRect.top, 19) << "the base level's own";
    EXPECT_EQ(level.colliderLT->Position().x, -12);
    level.SetSizeLevel();
    // The walls have just moved, and the rays below must meet them at their new places.
    world.Step();
    // The area is centred on x = 2 and stands on y = -1. With a size of 10 by 6 it runs from 2 - 5
    // = -3 to 7 across and from -1 to 5 up. The rays start at the origin, inside it.
    const std::pair<Vec3, Vec3> walls[] = {
        {-kRight, {-3, 0, 0}}, {kRight, {7, 0, 0}}, {kUp, {0, 5, 0}}, {-kUp, {0, -1, 0}}};
    for (const auto& [direction, point] : walls) {
        const auto hit = Physics::CastRay({}, direction, 100, LayerMask::All());
        ASSERT_TRUE(hit);
        EXPECT_TRUE(Near(hit->point, point, 0.01f));
    }
    // The top of the area plus colliderOffsetT: 5 + 3 = 8.
    EXPECT_EQ(level.cameraLimitRect.top, 8);
    EXPECT_EQ(level.cameraLimitRect.left, -3 + level.colliderOffsetL);
}

TEST(ShippedLevels, ExistMarkTheirBossesAndStartEveryoneInTheOpen) {
    TestWorld world;
    GameLogic& logic = OpenMainScene(world);
    for (int number = 1; number <= logic.levelManager->GetCountLevels(); ++number) {
        const LevelGroup& group = *logic.levelManager->GetGroup(number);
        const int index = logic.levelManager->GetIdLevel(number);
        SCOPED_TRACE(group.levelsPath[index]);
        ASSERT_TRUE(group.GetLevel(index));
        logic.gameLevel->Destroy();
        logic.gameLevel = Instantiate(group.GetLevel(index));
        Level& level = *logic.gameLevel;

        EXPECT_EQ(level.IsBoss(), group.isBoss[index]);
        EXPECT_FALSE(level.enemies.empty());
        std::vector<const Node*> starts{level.spawnPlayerT};
        for (const IEnemy* enemy : level.enemies) starts.push_back(&enemy->GetMobParameter()->node());
        const auto& limits = level.cameraLimitRect;
        const Rect arena{limits.left, limits.down, limits.right - limits.left, limits.top - limits.down};
        for (const Node* start : starts) {
            // One unit above the node's origin, which lies at the feet, so that the ground someone
            // stands on does not count as an obstacle.
            const Vec3 middle = start->TransformPoint(kUp);
            EXPECT_TRUE(arena.Contains(Vec2(middle))) << start->Name();
            EXPECT_TRUE(Physics::OverlapSphere(middle, 0.4f, LayerMask::Of({"Terrain", "Border"})).empty())
                << start->Name();
        }
        // Comes after the checks, so that everyone is judged where the level puts them and not
        // where a first frame has moved them.
        world.Step();
    }
}

// Loading does not call SetSizeLevel, so a level file carries the finished walls and limits itself
// and they can drift from its levelSize. The test computes them anew and compares. On failure it
// prints the computed values in the form the level file uses, ready to be copied there.
TEST(ShippedLevels, KeepTheWallsAndLimitsTheirSizeMakes) {
    const std::filesystem::path levels = std::filesystem::path(SourceAssetFolder()) / "levels";
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(levels)) {
        const std::string path =
            std::filesystem::relative(entry.path(), SourceAssetFolder()).replace_extension().string();
        if (entry.path().extension() != ".yaml" || path.starts_with("levels/training")) continue;
        SCOPED_TRACE(path);
        TestWorld world;
        auto& level = world.Spawn<Level>(Concat("extends: ", path));
        const std::array<Node*, 4> walls{level.colliderLT, level.colliderRT, level.colliderTT, level.colliderDT};
        std::vector<std::pair<Vec3, Vec3>> kept;
        // Copies, because SetSizeLevel overwrites the same nodes.
        for (const Node* wall : walls) kept.emplace_back(wall->LocalPosition(), wall->LocalScale());
        const auto keptLimits = level.cameraLimitRect;
        level.SetSizeLevel();
        const auto& made = level.cameraLimitRect;
        EXPECT_TRUE(keptLimits.left == made.left && keptLimits.right == made.right && keptLimits.down == made.down &&
                    keptLimits.top == made.top)
            << "cameraLimitRect: {left: " << made.left << ", right: " << made.right << ", down: " << made.down
            << ", top: " << made.top << "}";
        for (size_t i = 0; i < walls.size(); ++i) {
            EXPECT_TRUE(Near(kept[i].first, walls[i]->LocalPosition(), 1e-4f) &&
                        Near(kept[i].second, walls[i]->LocalScale(), 1e-4f))
                << walls[i]->Name() << ": {position: " << ToText(walls[i]->LocalPosition())
                << ", scale: " << ToText(walls[i]->LocalScale()) << "}";
        }
        ++checked;
    }
    // Guards against a wrong folder or filter, with which the loop would check nothing and still
    // pass.
    EXPECT_GT(checked, 30);
}

/// A place that a limp body could slide into from the start, but that is far from anywhere the player fits.
std::optional<Vec3> FindCrevice(Vec3 start) {
    constexpr float kCell = 0.25f;
    constexpr int kDeepestInCells = 12;
    using Cell = std::pair<int, int>;
    const auto placeOf = [start](Cell cell) { return start + Vec3{cell.first, cell.second, 0} * kCell; };
    const LayerMask solid = LayerMask::Of({"Terrain", "Border"});

    // Serves both as the set of visited cells and as the distance, in cells, from the nearest
    // place where the player fits.
    std::map<Cell, int> depths{{Cell{}, 0}};
    // A breadth-first search that starts from all cells reached so far and enters those where a
    // sphere of the given radius touches nothing solid. It ends when no new cell is left, so the
    // level has to be closed all round.
    const auto flood = [&](float radius, int step) -> std::optional<Vec3> {
        std::deque<Cell> frontier;
        for (const auto& reached : depths) frontier.push_back(reached.first);
        for (; !frontier.empty(); frontier.pop_front()) {
            const Cell cell = frontier.front();
            // With a depth limit of 12, the first cell at depth 13 is reported, 13 * 0.25 = 3.25
            // units of path away from the player's space.
            if (depths[cell] > kDeepestInCells) return placeOf(cell);
            for (const Cell& way : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const Cell next{cell.first + way.first, cell.second + way.second};
                if (depths.contains(next) || !Physics::OverlapSphere(placeOf(next), radius, solid).empty()) continue;
                depths[next] = depths[cell] + step;
                frontier.push_back(next);
            }
        }
        return std::nullopt;
    };
    // A step of 0 leaves every cell that the wide sphere reaches at depth 0, so this call cannot
    // find anything and its result is dropped. The second call sets out from all of those cells
    // with a narrow sphere and counts one per cell. Swapping the two would mark the crevices
    // themselves as reachable.
    flood(0.8f, 0);
    return flood(0.22f, 1);
}

TEST(ShippedLevels, HaveNoCreviceForAnEnemyToBeLostIn) {
    TestWorld world;
    GameLogic& logic = OpenMainScene(world);
    for (const std::string& path : world->Assets().Files().List("levels")) {
        // Fragments are only pieces for other files to extend, and files without a Level give
        // null; both are passed over.
        const auto* original = IsFragment(path) ? nullptr : world->Assets().Find<Level>(path);
        if (!original) continue;
        logic.gameLevel->Destroy();
        logic.gameLevel = Instantiate(original);
        // Lets the old level go and the new one take its place before the search asks physics
        // about it.
        world.Step();
        const auto crevice = FindCrevice(logic.gameLevel->spawnPlayerT->TransformPoint(kUp));
        // The message is built only when the expectation fails, and then there is a place to
        // print.
        EXPECT_FALSE(crevice) << path << " at " << ToText(*crevice);
    }
}

TEST(LevelGravity, ACentrePullsLimbsAndListedBodiesAndEndsWithItsLevel) {
    TestWorld world;
    // The Moon is 10 units to the right of the centre and is drawn to the left. A force of 20 on a
    // mass of 2 gives 10 units/s², so after half a second it moves at about -5. The Core sits on
    // the centre itself, where the pull has no direction, and must stay at rest.
    const TestLevel planet{{"punk"}, R"(
Level: {centerGravityT: /Centre, gravityForce: 20, levelGravityGroups: [/Centre]}
children:
  Centre: {position: [-6, 12, 0], LevelGravityGroup: {gravityRigids: [/Moon, /Core]}}
  Moon: {position: [4, 12, 0], RigidBody: {mass: 2}}
  Core: {position: [-6, 12, 0], RigidBody: {}}
)"};
    const TestLevel gale{{"punk"}, "Level: {gravityVector: [1, 0, 0], gravityForce: 3}"};
    GameLogic& logic = OpenMainScene(world, {planet, gale});
    const auto isPulled = [](const AimMarker* limb) { return limb->node().Get<LocalGravityUpdater>() != nullptr; };
    MobParameter& enemy = *logic.gameLevel->enemies[0]->GetMobParameter();
    EXPECT_TRUE(std::ranges::all_of(enemy.aimMarkers, isPulled));
    EXPECT_TRUE(std::ranges::all_of(logic.gamePlayer->mobParameter->aimMarkers, isPulled));

    world.Run(0.5f);
    EXPECT_TRUE(Near(logic.gameLevel->node().Find("Moon")->Get<RigidBody>()->Velocity(), {-5, 0, 0}, 0.4f));
    EXPECT_TRUE(Near(logic.gameLevel->node().Find("Core")->Get<RigidBody>()->Velocity(), {}));

    EXPECT_TRUE(enemy.MainBone()->FreezePosition().z);
    enemy.live(0);
    // Living fighters are held in the plane z = 0. Here death releases the body, so that it can
    // fall towards the centre freely.
    EXPECT_FALSE(enemy.MainBone()->FreezePosition().z);

    logic.Level(2);
    logic.GenerationLevel();
    // The direction times the force: [1, 0, 0] * 3. This level has no centre, so the limbs must
    // have lost their updaters, or they would be pulled twice.
    EXPECT_TRUE(Near(Physics::Gravity(), {3, 0, 0}));
    EXPECT_TRUE(std::ranges::none_of(logic.gamePlayer->mobParameter->aimMarkers, isPulled));
}

TEST(LevelGravity, ADeadBodyLeavesThePlaneOfTheFightOnlyWhenGravityPullsOutOfIt) {
    // One depth on either side of the limit: at 0.05 the body stays in the plane, at 0.2 it is let
    // go.
    for (const float depth : {0.05f, 0.2f}) {
        SCOPED_TRACE(depth);
        TestWorld world;
        const TestLevel tilted{{"punk"}, Concat("Level: {gravityVector: [0, -1, ", depth, "]}")};
        GameLogic& logic = OpenMainScene(world, {tilted});
        MobParameter& enemy = *logic.gameLevel->enemies[0]->GetMobParameter();
        ASSERT_TRUE(enemy.MainBone()->FreezePosition().z);
        enemy.live(0);
        EXPECT_EQ(enemy.MainBone()->FreezePosition().z, depth < 0.1f);
    }
}

TEST(LevelMissions, ACrowdIsCountedAndAFewArePortrayed) {
    struct Case {
        int punks, bosses;
        size_t portraits, counters;
        int underBossParent;
    };
    // Ten enemies still get a portrait each, while eleven are shown as a single counter, which
    // counts the 9 punks and leaves out the bosses. A lone boss among punks has its tile in a
    // place of its own; three bosses without punks share the ordinary one.
    for (const Case& at : {Case{9, 1, 10, 0, 1}, {0, 3, 3, 0, 0}, {9, 2, 0, 1, 0}}) {
        SCOPED_TRACE(Concat(at.punks, " punks and ", at.bosses, " bosses"));
        std::vector<std::string> enemies(at.punks, "punk");
        enemies.insert(enemies.end(), at.bosses, "bosses/oakjaw");
        TestWorld world;
        OpenMainScene(world, {TestLevel{enemies}});

        const LevelMission& panel = *UIManager::ins->levelMission;
        EXPECT_EQ(panel.missionUnits.size(), at.portraits);
        // Has to stop the test on failure, because the first counter is read below.
        ASSERT_EQ(panel.missionCountUnits.size(), at.counters);
        const auto isBossTile = [&](const auto& unit) { return unit->node().Parent() == panel.missionBossUnitParent; };
        EXPECT_EQ(std::ranges::count_if(panel.missionUnits, isBossTile), at.underBossParent);
        if (at.counters > 0) {
            EXPECT_EQ(panel.missionCountUnits[0]->progress, at.punks);
        }
    }
}

}  // namespace
}  // namespace vf

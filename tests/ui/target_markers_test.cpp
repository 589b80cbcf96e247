/*
 * Checks the markers that point from the screen's edge at enemies out of view. StagedFight plays a
 * one-level game up to the running fight, with the rival pinned where the test wants it, and the
 * tests then read the markers from the UIManager.
 */
#include <gtest/gtest.h>

#include "combat/health/mob_parameter.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_rect.h"
#include "game/levels/level.h"
#include "game/main/game_logic.h"
#include "game/main/ui_manager.h"
#include "harness/campaign.h"
#include "harness/staged_level.h"
#include "ui/hud/target_portrait.h"
#include "ui/hud/ui_target_manager.h"

namespace vf {
namespace {

/// A fight that has just begun against one rival who stays where it is put.
class StagedFight {
public:
    explicit StagedFight(Vec2 rival, const char* enemy = "templates/enemies/punk")
        : game(WithOnlyLevel(LevelAgainst(enemy, rival, "RigidBody: {isKinematic: true}"))) {
        // The fight is reached and started before the 0.6 seconds run, which give the markers time
        // to settle.
        Campaign(game, 1).ReachFight();
        GameLogic::ins->StartLevel();
        game.Run(0.6f);
    }

    // Goes through UIManager::ins, so a StagedFight has to be alive when this is called.
    static Node& Marker(int index) { return UIManager::ins->targetManager->targetUnits[index]->node(); }

    HeadlessGame game;
};

TEST(TargetMarkers, PointFromTheEdgeAtALivingEnemyOutOfView) {
    // The rival is far to the left, so the marker sits at the left edge with its up direction
    // along negative x. The second marker has no enemy and stays hidden.
    StagedFight fight({-17, 1});
    const Node& marker = StagedFight::Marker(0);
    ASSERT_TRUE(marker.IsActive());
    EXPECT_NEAR(marker.Position().x, UIManager::ins->targetManager->OutOfSightOffset / 2, 0.01f);
    EXPECT_LT(marker.Up().x, -0.9f);
    EXPECT_FALSE(StagedFight::Marker(1).IsActive());

    GameLogic::ins->gameLevel->enemies[0]->GetMobParameter()->live(0);
    fight.game.Step();
    EXPECT_FALSE(marker.IsActive());
}

TEST(TargetMarkers, LeaveAnEnemyInViewUnmarked) {
    const StagedFight fight({2, 3});
    EXPECT_FALSE(StagedFight::Marker(0).IsActive());
}

// A rival lends its shop item's picture; a grunt, with no item, has one of its own.
TEST(TargetMarkers, ShowTheFaceOfWhomeverTheyPointAt) {
    for (const char* enemy : {"templates/enemies/punk", "templates/enemies/grunts/gunner"}) {
        SCOPED_TRACE(enemy);
        StagedFight fight({-17, 1}, enemy);
        const TargetPortrait& portrait = *StagedFight::Marker(0).GetInChildren<TargetPortrait>();
        const Texture* face = GameLogic::ins->gameLevel->enemies[0]->Portrait();
        EXPECT_NE(face, nullptr);
        EXPECT_NE(face, portrait.fallback.get());
        EXPECT_EQ(portrait.iconIm->sprite.get(), face);
    }
}

}  // namespace
}  // namespace vf

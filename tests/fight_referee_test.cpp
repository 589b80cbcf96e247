/*
 * Stages fights in which something is deliberately wrong, or nothing is, and checks that the
 * referee throws PlayFailure for the first kind and keeps quiet for the second. RefereedFight
 * opens a one-level game, attaches the referee and brings the campaign into the fight; running the
 * game then lets the referee judge the frames. Other tests use the same setup to look at the
 * markers, the beam and what the pilot is shown.
 */
#include "harness/fight_referee.h"

#include <gmock/gmock.h>

#include "combat/fighters/player.h"
#include "combat/health/mob_parameter.h"
#include "core/camera/camera_manager.h"
#include "enemies/enemy.h"
#include "engine/canvas/ui_rect.h"
#include "game/levels/level.h"
#include "game/main/game_logic.h"
#include "game/main/ui_manager.h"
#include "harness/campaign.h"
#include "harness/staged_level.h"
#include "ui/hud/ui_target_manager.h"

namespace vf {
namespace {

/// A meadow with rivals standing where the camera cannot see them at first: above, beside and in the top corners.
std::string Surrounded() {
    const std::vector<Vec2> spots = {{-8, 15}, {0, 15}, {8, 15}, {-9, 9}, {9, 9}, {-9, 2}, {9, 2}};
    std::string enemies;
    std::string level = "extends: levels/meadow/_meadow\nLevel: {getIEnemies: [";
    for (size_t i = 0; i < spots.size(); ++i) {
        level += Concat(i ? ", " : "", "$Rival", i);
        enemies += Placed(Concat("Enemies/Rival", i), "templates/enemies/punk", spots[i]);
    }
    return level + "]}\nchildren:\n  Behaviors: !replace {extends: templates/enemies/behaviors}\n" + enemies;
}

// The members are built in the order of their declaration, and both the referee and the campaign
// need the game, so it must stay first. The referee is attached before the fight is reached and so
// watches the way there as well.
class RefereedFight {
public:
    explicit RefereedFight(const std::string& level) : game(WithOnlyLevel(level)), campaign(game, 1) {
        WatchFights(game, referee);
        campaign.ReachFight();
        campaign.pilot.StartFight();
    }

    HeadlessGame game;
    FightReferee referee{game};
    Campaign campaign;
};

TEST(FightReferee, CallsWhatAPlayerWouldNotice) {
    struct Foul {
        const char* call;
        std::string level;
        // A plain function pointer takes only lambdas without captures, so each foul reaches the
        // game through its global instances. It is called once the fight has begun, when those
        // exist.
        void (*commit)();
    };
    const Foul fouls[] = {
        {"hides the hero's chest",
         LevelAgainst("templates/enemies/punk", {4, 0}) +
             "  Scenery/Rock: {extends: templates/scenery/meadow/boulder, position: [0, 1.3, -4]}\n",
         [] {}},
        {"is not in the view", LevelAgainst("templates/enemies/punk", {4, 0}),
         [] {
             GameLogic::ins->cameraManager->followPositionOffset = {30, 0, 0};
         }},
        {"out of view and has no marker", LevelAgainst("templates/enemies/punk", {9, 15}),
         [] { UIManager::ins->targetManager->IsActive(false); }},
        // The markers as they were, ringing the whole screen.
        {"overlaps Screen/Fight/PlayerBars", Surrounded(),
         [] { UIManager::ins->targetManager->canvasRt = UIManager::ins->canvasRt; }},
    };
    for (const Foul& foul : fouls) {
        RefereedFight fight(foul.level);
        foul.commit();
        EXPECT_THAT([&] { fight.game.Run(3); }, testing::ThrowsMessage<PlayFailure>(testing::HasSubstr(foul.call)))
            << foul.call;
    }
}

TEST(FightReferee, LetsAFightAlone) {
    RefereedFight fight(LevelAgainst("templates/enemies/punk", {4, 0}));
    EXPECT_NO_THROW(fight.game.Run(3));
}

TEST(FightReferee, MarkersKeepClearOfTheBarsTheWalletTheTilesAndTheButtons) {
    RefereedFight fight(Surrounded());
    int marked = 0;
    // The capture takes the old callback before the new one is assigned. It has to be called on,
    // or the referee would no longer see the frames and the test would pass whatever the markers
    // overlap.
    fight.game.afterFrame = [&, watch = std::move(fight.game.afterFrame)] {
        watch();
        const auto& markers = UIManager::ins->targetManager->targetUnits;
        // Markers come and go as the fighters move, so the highest number seen in one frame is
        // kept. At least five of the seven rivals must have been marked at once, which shows that
        // the screen was crowded enough to matter.
        marked = std::max(marked, static_cast<int>(std::ranges::count_if(
                                      markers, [](const Ref<UiRect>& marker) { return marker->node().IsActive(); })));
    };
    EXPECT_NO_THROW(fight.game.Run(4));
    EXPECT_GE(marked, 5);
}

// The beam at its full length, at a rival beyond it: the camera frames both ends, and the fighter who fires it stays on
// the screen.
TEST(FightReferee, TheBeamKeepsItsFighterInTheView) {
    RefereedFight fight(
        Concat("extends: levels/meadow/_meadow\nLevel: {getIEnemies: [$Rival], levelSize: [44, 22, 0]}\n",
               "children:\n  Behaviors: !replace {extends: templates/enemies/behaviors}\n",
               Placed("Enemies/Rival", "templates/enemies/punk", {18, 0})));
    fight.game.Run(1);
    const MobParameter& rival = *GameLogic::ins->gameLevel->enemies.at(0)->GetMobParameter();
    fight.campaign.pilot.Hold();
    const double start = Time::RealNow();
    EXPECT_NO_THROW(fight.campaign.pilot.Overcharge(rival));
    // Overcharge runs the game by itself; had it come back at once, the lack of a complaint would
    // prove nothing.
    EXPECT_GT(Time::RealNow() - start, 1) << "the beam fired";
}

TEST(FightReferee, ShowsThePilotWhereAnEnemyIs) {
    RefereedFight fight(LevelAgainst("templates/enemies/punk", {9, 15}));
    fight.game.Run(1);
    const MobParameter& rival = *GameLogic::ins->gameLevel->enemies.at(0)->GetMobParameter();
    const std::optional<Vec2> marker = WhereShown(rival);
    ASSERT_TRUE(marker);
    EXPECT_GT(marker->x, fight.game.world().ScreenSize().x / 2) << "on the right";
    // At a height of 15 the rival is outside the view, so the marker is all that shows it.
    UIManager::ins->targetManager->IsActive(false);
    EXPECT_FALSE(WhereShown(rival));
}

}  // namespace
}  // namespace vf

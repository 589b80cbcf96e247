#include "bench/drawn_game.h"
#include "bench/figure.h"
#include "combat/fighters/player.h"
#include "engine/render/graphics.h"
#include "game/main/game_logic.h"
#include "harness/staged_level.h"

namespace vf {
namespace {

constexpr size_t kSteppedFrames = 900;
constexpr size_t kDrawnFrames = 120;
constexpr int kOrdinaryLevel = 4;
constexpr int kBusiestLevel = 19;

/// A meadow with the player and rivals of every kind above him, among crates.
std::string Brawl(int fighters, int props) {
    constexpr const char* kKinds[] = {"punk", "bandit", "ninja", "bruiser", "trapper", "alien"};
    const auto inRows = [](int index, int perRow, Vec2 first, Vec2 gap) {
        return first + gap * Vec2(index % perRow, index / perRow);
    };
    std::string level = LevelAgainst("templates/enemies/punk", {3, 0});
    for (int i = 0; i < fighters - 2; ++i) {
        const std::string kind = Concat("templates/enemies/", kKinds[i % std::size(kKinds)]);
        level += Placed(Concat("Rival", i), kind, inRows(i, 7, {-4.5f, 2.6f}, {1.5f, 2}));
    }
    for (int i = 0; i < props; ++i) {
        level += Placed(Concat("Crate", i), "templates/props/crate", inRows(i, 17, {-9, -4.5f}, {1.1f, 1.05f}));
    }
    return level;
}

/// Heals everyone, so that the fight stays as full as it began for as long as it is measured.
void KeepEveryoneFighting(const std::vector<Character*>& fighters) {
    for (Character* fighter : fighters) {
        fighter->MaxLive(1000);
        fighter->Live(1000);
    }
}

double MedianStepOfBrawl(int fighterCount, int propCount, benchmark::UserCounters& counters) {
    HeadlessGame game(WithOnlyLevel(Brawl(fighterCount, propCount)));
    Campaign campaign(game, 1);
    campaign.SkipToLevel(1);
    campaign.pilot.StartFight();
    const auto fighters = game.world().SceneRoot().GetAllInChildren<Character>();

    std::vector<double> steps;
    double charging = 0;
    Stopwatch watch;
    game.afterFrame = [&] {
        steps.push_back(watch.Lap());
        KeepEveryoneFighting(fighters);
        for (const Character* fighter : fighters) charging += fighter->Energy() > 0 ? 1 : 0;
        watch.Lap();
    };
    while (steps.size() < kSteppedFrames) campaign.pilot.TakeTurn();
    counters[Concat("fighters_charging_of_", fighterCount)] = charging / static_cast<double>(steps.size());
    return Median(steps);
}

double FightStep(benchmark::UserCounters& counters) { return MedianStepOfBrawl(12, 30, counters); }
VF_MEASURED_FIGURE(FightStep, "fight_step_ms");

double CrowdedFightStep(benchmark::UserCounters& counters) { return MedianStepOfBrawl(48, 120, counters); }
VF_MEASURED_FIGURE(CrowdedFightStep, "fight_step_48_ms");

/// Draws every frame of a fight in a shipped level, and times those in which the player's beam fires.
double MedianDrawWithBeam(int level, benchmark::Counter& triangles) {
    DrawnGame drawn;
    drawn.campaign.SkipToLevel(level);
    drawn.campaign.pilot.skill.beamChance = 100;
    const Graphics& graphics = drawn.game.world().Get<Graphics>();
    do drawn.Draw();
    while (!graphics.IsWarm());
    const auto fighters = drawn.game.world().SceneRoot().GetAllInChildren<Character>();

    std::vector<double> draws;
    std::vector<double> triangleCounts;
    drawn.game.afterFrame = [&] {
        KeepEveryoneFighting(fighters);
        const double milliseconds = drawn.Draw();
        if (!GameLogic::ins->gamePlayer->weaponActionGroup1->isActive) return;
        draws.push_back(milliseconds);
        triangleCounts.push_back(static_cast<double>(graphics.TrianglesDrawn()));
    };
    while (draws.size() < kDrawnFrames) drawn.campaign.pilot.TakeTurn();
    triangles = Median(triangleCounts);
    return Median(draws);
}

double FightDraw(benchmark::UserCounters& counters) {
    return MedianDrawWithBeam(kOrdinaryLevel, counters["fight_triangles"]);
}
VF_MEASURED_FIGURE(FightDraw, "fight_draw_ms");

double CrowdDraw(benchmark::UserCounters& counters) {
    return MedianDrawWithBeam(kBusiestLevel, counters["crowd_triangles"]);
}
VF_MEASURED_FIGURE(CrowdDraw, "crowd_draw_ms");

}  // namespace
}  // namespace vf

#include "bench/drawn_game.h"
#include "bench/figure.h"
#include "combat/fighters/player.h"
#include "engine/physics/simulation/physics_scene.h"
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

struct BrawlSteps {
    double medianStep = 0;  ///< Milliseconds.
    double game = 0;        ///< Seconds in all, of the game's own work: the frames less their physics.
    double physics = 0;     ///< Seconds in all, of physics steps.
    double solver = 0;      ///< The part of those in the rigid-body library's own step.
};

BrawlSteps StepsOfBrawl(int fighterCount, int propCount, benchmark::UserCounters& counters) {
    HeadlessGame game(WithOnlyLevel(Brawl(fighterCount, propCount)));
    Campaign campaign(game, 1);
    campaign.SkipToLevel(1);
    campaign.pilot.StartFight();
    const auto fighters = game.world().SceneRoot().GetAllInChildren<Character>();
    const PhysicsScene& physics = game.world().Get<PhysicsScene>();

    std::vector<double> steps;
    double charging = 0;
    double framesSeconds = 0;
    const double physicsBefore = physics.PhysicsSeconds();
    const double solverBefore = physics.SolverSeconds();
    Stopwatch watch;
    game.afterFrame = [&] {
        steps.push_back(watch.Lap());
        framesSeconds += steps.back() / 1000;
        KeepEveryoneFighting(fighters);
        for (const Character* fighter : fighters) charging += fighter->Energy() > 0 ? 1 : 0;
        watch.Lap();
    };
    while (steps.size() < kSteppedFrames) campaign.pilot.TakeTurn();
    game.afterFrame = nullptr;
    counters[Concat("fighters_charging_of_", fighterCount)] = charging / static_cast<double>(steps.size());
    const double physicsSeconds = physics.PhysicsSeconds() - physicsBefore;
    return {.medianStep = Median(steps),
            .game = framesSeconds - physicsSeconds,
            .physics = physicsSeconds,
            .solver = physics.SolverSeconds() - solverBefore};
}

double FightStep(benchmark::UserCounters& counters) { return StepsOfBrawl(12, 30, counters).medianStep; }
VF_MEASURED_FIGURE(FightStep, "fight_step_ms");

double CrowdedFightStep(benchmark::UserCounters& counters) { return StepsOfBrawl(48, 120, counters).medianStep; }
VF_MEASURED_FIGURE(CrowdedFightStep, "fight_step_48_ms");

/// How the cost of a frame grows with four times the fighters and crates: the game's own work against that of the
/// usual brawl, and the physics step against the rigid-body library's own step of the same bodies and contacts.
void CrowdRatios(benchmark::State& state) {
    while (state.KeepRunning()) {
        const BrawlSteps one = StepsOfBrawl(12, 30, state.counters);
        const BrawlSteps four = StepsOfBrawl(48, 120, state.counters);
        state.counters["physics_step_48_ratio"] = four.physics / four.solver;
        state.counters["physics_step_12_ratio"] = one.physics / one.solver;
        // Reported as if it were milliseconds, which prints the ratio as it stands.
        state.SetIterationTime(four.game / one.game / 1000);
    }
}
BENCHMARK(CrowdRatios)
    ->Name("game_step_48_ratio")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3);

/// Draws every frame of a fight in a shipped level, and times those in which the player's beam fires.
double MedianDrawWithBeam(int level, benchmark::Counter& triangles, Vec2 screenSize = {540, 960}) {
    DrawnGame drawn(screenSize);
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

/// The ordinary fight on a large phone, whose screen has four times the pixels.
double LargeFightDraw(benchmark::UserCounters& counters) {
    return MedianDrawWithBeam(kOrdinaryLevel, counters["fight_1080_triangles"], {1080, 1920});
}
VF_MEASURED_FIGURE(LargeFightDraw, "fight_draw_1080_ms");

/// The menu, which a player looks at between any two fights, as it moves: the hero idles and the panels ease in.
double MenuDraw(benchmark::UserCounters& /*counters*/) {
    DrawnGame drawn;
    drawn.Load();
    const Graphics& graphics = drawn.game.world().Get<Graphics>();
    std::vector<double> draws;
    drawn.game.afterFrame = [&] {
        const double milliseconds = drawn.Draw();
        if (graphics.IsWarm()) draws.push_back(milliseconds);
    };
    while (draws.size() < kDrawnFrames) drawn.game.Step();
    drawn.game.afterFrame = nullptr;
    if (GameLogic::ins->isGame) throw std::runtime_error("the menu became a fight while it was drawn");
    return Median(draws);
}
VF_MEASURED_FIGURE(MenuDraw, "menu_draw_ms");

}  // namespace
}  // namespace vf

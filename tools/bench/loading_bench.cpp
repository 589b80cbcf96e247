#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bench/drawn_game.h"
#include "bench/figure.h"
#include "engine/render/graphics.h"
#include "game/levels/level.h"
#include "game/main/game_logic.h"

namespace vf {
namespace {

constexpr int kLevels = 30;
/// Drawing every frame of two campaigns would take ten minutes, and would show nothing that these frames do not.
constexpr uint64_t kFramesPerDraw = 60;

double PeakMemoryMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Prints each fight draw that is slower than a frame, for finding what made it so: set SLOW_DRAWS.
void ListSlowDraw(double milliseconds, size_t shadersCompiled) {
    constexpr double kFrame = 1000 / 60.0;
    if (!std::getenv("SLOW_DRAWS") || milliseconds < kFrame) return;
    std::printf("# level %d frame %llu drew in %.1f ms, compiling %zu shaders\n", GameLogic::ins->Level(),
                static_cast<unsigned long long>(Time::Frame()), milliseconds, shadersCompiled);
}

/// Plays the campaign twice. Times the frames in which the next level and its menu are built.
void TwoCampaigns(benchmark::State& state) {
    std::ofstream("/proc/self/clear_refs") << "5";  // Forgets the peak of earlier figures.
    DrawnGame drawn;
    drawn.Load();

    double slowestBuild = 0;
    double slowestFirstDraw = 0;
    std::vector<double> fightDraws;
    int unpreparedFrames = 0;  // In a fight, with a mesh or a shader still to be made.
    const Graphics& graphics = drawn.game.world().Get<Graphics>();
    Ref<Level> level = GameLogic::ins->gameLevel;
    Stopwatch watch;
    drawn.game.afterFrame = [&] {
        const double step = watch.Lap();
        if (level != GameLogic::ins->gameLevel) {
            level = GameLogic::ins->gameLevel;
            slowestBuild = std::max(slowestBuild, step);
            slowestFirstDraw = std::max(slowestFirstDraw, drawn.Draw());
        } else if (Time::Frame() % kFramesPerDraw == 0) {
            const size_t shaders = graphics.ShadersCompiled();
            const double draw = drawn.Draw();
            if (GameLogic::ins->isGame) {
                fightDraws.push_back(draw);
                ListSlowDraw(draw, graphics.ShadersCompiled() - shaders);
                unpreparedFrames += graphics.IsWarm() && graphics.ShadersCompiled() == shaders ? 0 : 1;
            }
        }
        watch.Lap();
    };
    while (state.KeepRunning()) {
        drawn.campaign.PlayThrough(kLevels);
        state.counters["peak_rss_mb"] = PeakMemoryMegabytes();
        drawn.campaign.PlayThrough(2 * kLevels);
        state.counters["peak_rss_second_cycle_mb"] = PeakMemoryMegabytes();
        state.counters["level_first_draw_ms"] = slowestFirstDraw;
        state.counters["slowest_fight_draw_ms"] = std::ranges::max(fightDraws);
        state.counters["fight_draw_p99_ms"] = Percentile(fightDraws, 0.99);
        state.counters["unprepared_fight_frames"] = unpreparedFrames;
        state.SetIterationTime(slowestBuild / 1000);
    }
}
BENCHMARK(TwoCampaigns)->Name("level_build_ms")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

/// Starts the real program, which lies beside this one, and waits for it to report its first frame.
double Start(benchmark::UserCounters& /*counters*/) {
    const TempFolder playerFiles;
    setenv("GAME", (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "voltfist").c_str(), 1);
    setenv("GAME_FILES", playerFiles.Path().c_str(), 1);
    Stopwatch watch;
    const std::unique_ptr<FILE, int (*)(FILE*)> game(
        popen(
            R"(echo $$; SDL_VIDEODRIVER=offscreen exec "$GAME" --verbose --size 540x960 --data-dir "$GAME_FILES" 2>&1)",
            "r"),
        pclose);

    std::array<char, 512> line{};
    const auto readLine = [&] { return game && std::fgets(line.data(), line.size(), game.get()) != nullptr; };
    const pid_t process = readLine() ? std::stoi(line.data()) : 0;
    while (readLine()) {
        if (std::string_view(line.data()).find("First frame shown") == std::string_view::npos) continue;
        const double milliseconds = watch.Lap();
        kill(process, SIGKILL);
        return milliseconds;
    }
    throw std::runtime_error("the game ended before its first frame");
}
VF_MEASURED_FIGURE(Start, "start_ms");

/// Plays the real program in a window of a virtual display: a finger charges and fires at a spot of the arena,
/// over and over, and the game reports the median time between its frames.
double WindowFrame(benchmark::UserCounters& /*counters*/) {
    constexpr int kReports = 5;
    const TempFolder playerFiles;
    setenv("GAME", (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "voltfist").c_str(), 1);
    setenv("GAME_FILES", playerFiles.Path().c_str(), 1);
    const std::unique_ptr<FILE, int (*)(FILE*)> game(
        popen(R"(echo $$; exec setsid xvfb-run -a -s "-screen 0 540x960x24" sh -c '
                "$GAME" --verbose --size 540x960 --data-dir "$GAME_FILES" 2>&1 &
                sleep 3
                while kill -0 $! 2>/dev/null; do
                    xdotool mousemove 270 500 mousedown 1; sleep 1.2; xdotool mouseup 1; sleep 0.4
                done')",
              "r"),
        pclose);

    std::array<char, 512> line{};
    const auto readLine = [&] { return game && std::fgets(line.data(), line.size(), game.get()) != nullptr; };
    const pid_t process = readLine() ? std::stoi(line.data()) : 0;
    bool isFighting = false;
    std::vector<double> medians;
    while (medians.size() < kReports && readLine()) {
        const std::string_view text(line.data());
        isFighting = isFighting || text.find("Start Action") != std::string_view::npos;
        const size_t report = text.find("Median frame ");
        if (isFighting && report != std::string_view::npos) {
            medians.push_back(ParseNumber(text.substr(report + 13, text.find(" ms") - report - 13)).value_or(0));
        }
    }
    // The display server tidies up after itself on the first signal; the game, without a display, needs the second.
    kill(-process, SIGTERM);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    kill(-process, SIGKILL);
    if (medians.size() < kReports) throw std::runtime_error("the game in the window ended before it fought");
    // The first report may reach back to the menu.
    medians.erase(medians.begin());
    return Median(medians);
}
VF_MEASURED_FIGURE(WindowFrame, "window_frame_ms");

}  // namespace
}  // namespace vf

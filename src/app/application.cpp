/*
 * Joins a game world to the desktop: construction opens the window and the sound device, and Run
 * loads the first scene, then loops until the world asks to quit. A turn of the loop sleeps out
 * the rest of the frame and polls the window, then, unless that is minimised, steps the world by
 * the real time passed, draws and presents. The world is built after the window, whose pixel size
 * it is given. Sound is optional, so the device is looked up in the world and may be absent.
 */
#include "app/application.h"

#include <chrono>
#include <random>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/base/format.h"
#include "engine/data/documents.h"
#include "engine/render/graphics.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/scene_loader.h"
#include "engine/system/calendar.h"
#include "engine/system/folders.h"
#include "engine/system/links.h"
#include "engine/system/log_file.h"

namespace vf {
namespace {

using WallClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr const char* kName = "Voltfist";
constexpr int kFirstScene = 0;
constexpr std::size_t kFramesPerReport = 120;

/// A little short of the frame, so that on a display that keeps the pace itself no refresh is slept through.
Duration ShortestFrame(int framesPerSecond) {
    // At 60 frames a second this is about 16.17 ms instead of 16.67. A rate of 0 or less counts as
    // 1, which keeps the division valid.
    return Duration(0.97f / static_cast<float>(std::max(framesPerSecond, 1)));
}

}  // namespace

Application::Application(const Options& options)
    : assetFolder_(FindAssetFolder()),
      dataFolder_(options.dataFolder.empty() ? UserDataFolder(kName) : std::filesystem::absolute(options.dataFolder)),
      lock_(dataFolder_),
      window_(kName, options.size),
      context_(window_.Handle()),
      world_(MakeSurroundings(options)),
      reportsFrames_(options.verbose) {
    Log(kName, " ", world_.Settings().version, ", seed ", world_.GetSurroundings().seed);
    // The callback keeps this object's address. The motor is declared before the world, so it is
    // still there while the world is being destroyed.
    world_.Get<Haptics>().motor = [this](HapticPreset preset) { motor_.Play(RumbleOf(preset)); };
    world_.Get<Links>().browser = Window::Browse;
    ConnectAudio();
}

void Application::Run() {
    world_.Get<SceneLoader>().LoadNow(kFirstScene);
    for (auto previous = WallClock::now(); !world_.quitRequested;) {
        // With a target of 60 and 10 ms of work done, this sleeps about 6.2 ms. After a frame that
        // overran, the span is negative and there is no sleep.
        std::this_thread::sleep_for(ShortestFrame(world_.targetFrameRate) - (WallClock::now() - previous));
        const auto now = WallClock::now();
        Frame(Duration(now - previous).count());
        CountFrame(Duration(now - previous).count());
        // The moment before the frame's work, so that the work counts towards the next frame's
        // time.
        previous = now;
    }
}

std::string Application::NameAndVersion() {
    const World world({.assetFolder = FindAssetFolder()});
    return Concat(world.Settings().productName, " ", world.Settings().version);
}

Surroundings Application::MakeSurroundings(const Options& options) const {
    return {.assetFolder = assetFolder_,
            .dataFolder = dataFolder_,
            .seed = options.seed.value_or(std::random_device()()),
            .debug = options.debug,
            .screenSize = window_.PixelSize(),
            .log = LogToFile(dataFolder_ / "game.log", options.verbose),
            .calendar = ReadLocalCalendar};
}

void Application::ConnectAudio() {
    std::shared_ptr<AudioDevice> device = AudioDevice::OpenDefault();
    if (!device) return Log("No audio device: playing in silence");

    std::vector<AudioDevice::Recipe> recipes;
    for (const std::string& path : world_.Assets().Files().List("sounds")) {
        if (!IsFragment(path)) recipes.push_back(world_.Assets().Require<AudioClip>(path).Recipe());
    }
    world_.Provide(std::move(device)).Prepare(std::move(recipes));
}

void Application::CountFrame(float realSeconds) {
    if (!reportsFrames_) return;
    frameSeconds_.push_back(realSeconds);
    if (frameSeconds_.size() < kFramesPerReport) return;
    // Only the middle value has to be in place, so a partial sort is enough: index 60 of 120.
    std::ranges::nth_element(frameSeconds_, frameSeconds_.begin() + kFramesPerReport / 2);
    Log(Format("Median frame {0:F1} ms", frameSeconds_[kFramesPerReport / 2] * 1000));
    frameSeconds_.clear();
}

void Application::Frame(float realSeconds) {
    // Comes before the test for a minimised window, so that events still arrive and the window can
    // be restored.
    window_.Poll(world_);
    if (auto* audio = world_.Find<AudioDevice>()) audio->SetMuted(window_.IsMinimised());
    // A minimised game stands still, as it would in a phone's background.
    if (window_.IsMinimised()) return;
    world_.Step(realSeconds);
    world_.Get<Graphics>().Draw();
    context_.Present();
    if (Time::Frame() == 1) Log("First frame shown");
}

}  // namespace vf

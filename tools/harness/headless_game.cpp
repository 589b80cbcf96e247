/*
 * Runs a World with no display, one frame at a time, and plays it with a single finger. Start
 * builds the world around a log callback that sorts lines into faults and the rest, then loads
 * scene 0. Run, RunUntil, Await and both Taps come down to Step, which advances the world, checks
 * it and then calls the watchers. Touches are only queued, so they need a Step after them to take
 * effect. A restart is Quit and then Start, which hand on the date and keep the data folder and
 * the logs.
 */
#include "harness/headless_game.h"

#include <filesystem>
#include <iostream>
#include <thread>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/ui_rect.h"
#include "engine/input/pointer_input.h"
#include "engine/render/gl/context.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_loader.h"
#include "engine/system/files.h"
#include "harness/source_folder.h"

namespace vf {
namespace {

/// Walking the whole scene costs more than a frame does, and a value that is not finite stays so.
constexpr uint64_t kFramesBetweenChecks = 15;

// Depth first, each node before its children, so the first match in tree order wins. An inactive
// child is skipped with all that lies below it.
Node* FindBelow(const Node& parent, const std::function<bool(const Node&)>& accept) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (accept(*child)) return child.get();
        if (Node* found = FindBelow(*child, accept)) return found;
    }
    return nullptr;
}

// Matches the last name to the node and the others to its ancestors in order, with gaps allowed.
// For RewardPanel/Claim at Canvas/RewardPanel/Body/Claim, `unmatched` starts at 1, Body leaves it
// there and RewardPanel brings it to 0.
bool HasPath(const Node& node, std::span<const std::string_view> names) {
    if (node.Name() != names.back()) return false;
    size_t unmatched = names.size() - 1;
    for (const Node* above = node.Parent(); above && unmatched > 0; above = above->Parent()) {
        if (above->Name() == names[unmatched - 1]) --unmatched;
    }
    return unmatched == 0;
}

bool HasBrokenPose(const Node& node) {
    // A NaN or an infinity in any of the three carries through the sum, so one test covers them
    // all.
    return !IsFinite(node.LocalPosition() + node.LocalRotation() * node.LocalScale());
}

}  // namespace

HeadlessGame::HeadlessGame(Options options) : options_(std::move(options)) {
    if (options_.dataFolder.empty()) options_.dataFolder = freshFolder_.Path();
    std::filesystem::create_directories(options_.dataFolder);
    if (!options_.shotsFolder.empty()) {
        std::filesystem::create_directories(options_.shotsFolder);
        context_ = std::make_unique<gl::Context>();
    }
    Start();
}

// Defined here, where gl::Context is a complete type, as its unique_ptr needs. Members go in
// reverse order, so the world ends before the context.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::Start() {
    // Reads expectedErrors afresh for each line, so ExpectError also works on a running world. It
    // captures `this`, so the game object must stay in place while the world lives.
    const auto log = [this](LogLevel level, std::string_view line) {
        const auto isIn = [line](const std::string& part) { return line.find(part) != std::string_view::npos; };
        const bool isFault = level == LogLevel::Error && !std::ranges::any_of(options_.expectedErrors, isIn);
        (isFault ? errors_ : lines_).emplace_back(line);
        if (options_.verbose) std::cerr << line << '\n';
    };
    // Each start has its own seed, which still follows from the options: seed 1 gives 1, then
    // 1000004, then 2000007.
    world_ = std::make_unique<World>(Surroundings{.assetFolder = SourceAssetFolder(),
                                                  .dataFolder = options_.dataFolder,
                                                  .seed = options_.seed + 1000003ULL * starts_++,
                                                  .debug = options_.debug,
                                                  .screenSize = options_.screenSize,
                                                  .log = log,
                                                  .startDate = date_});
    if (options_.prepare) options_.prepare(*world_);
    world_->Get<SceneLoader>().LoadNow(0);
}

void HeadlessGame::Quit(double secondsAway) {
    // Becomes the startDate of the next world. A negative time away sets the clock back.
    date_ = Time::Calendar() + secondsAway;
    isPressed_ = false;
    world_.reset();
}

void HeadlessGame::Restart(double secondsAway) {
    Quit(secondsAway);
    Start();
}

void HeadlessGame::RestartWith(const std::string& path, const std::string& bytes) {
    Quit(0);
    // The old world is already gone and cannot write over the new bytes. A failure throws before
    // Start, which leaves no world.
    if (const std::error_code error = ReplaceFile(path, bytes)) throw std::system_error(error, path);
    Start();
}

void HeadlessGame::Step(float seconds) {
    world_->Step(seconds);
    Check();
    if (watchFrame) watchFrame();
    if (afterFrame) afterFrame();
}

void HeadlessGame::Check() const {
    // Nothing clears errors_, so after one fault each later Step throws too. A fault logged during
    // Start surfaces at the first Step.
    if (!errors_.empty()) throw PlayFailure(Concat("error in the log: ", errors_.front()));
    if (Time::Frame() % kFramesBetweenChecks != 0) return;
    if (const Node* broken = FindBelow(world_->SceneRoot(), HasBrokenPose)) {
        throw PlayFailure(Concat("the pose of ", broken->Path(), " is not finite"));
    }
}

void HeadlessGame::Run(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool HeadlessGame::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Half a second makes 30 steps. The condition is tested before each and once after the last,
    // so one that already holds costs no frame.
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void HeadlessGame::Await(std::string_view what, const std::function<bool()>& condition, float seconds) {
    if (!RunUntil(condition, seconds)) Fail(Concat("waited ", seconds, " s in vain for ", what));
}

void HeadlessGame::Fail(const std::string& why) const {
    Shot("failure");
    throw PlayFailure(why);
}

void HeadlessGame::Press(Vec2 point) {
    // Keeps Down and Up in pairs when a drag has left the finger on the screen.
    if (isPressed_) Lift();
    isPressed_ = true;
    world_->Get<PointerInput>().Queue({PointerPhase::Down, 0, finger_ = point});
}

void HeadlessGame::MoveTo(Vec2 point) { world_->Get<PointerInput>().Queue({PointerPhase::Move, 0, finger_ = point}); }

void HeadlessGame::Lift() {
    if (std::exchange(isPressed_, false)) world_->Get<PointerInput>().Queue({PointerPhase::Up, 0, finger_});
}

void HeadlessGame::Tap(Vec2 point) {
    Press(point);
    Run(4 * kFrame);
    Lift();
    Step();
}

void HeadlessGame::Tap(std::string_view path, float seconds) {
    // A button that is still sliding in would slip out from under the finger.
    std::optional<Vec2> place;
    // Needs two tests in a row, a frame apart, with the middle less than a pixel from where it
    // was. At heights 100, 140 and 140.4 only the third passes. If the node vanishes in between,
    // `place` empties and the comparison starts over.
    const auto isAtRest = [&] {
        const Node* node = FindTappable(path);
        const auto before = std::exchange(place, node ? std::optional(CentreOf(*node)) : std::nullopt);
        return before && place && Distance(*before, *place) < 1;
    };
    Await(Concat("a chance to tap ", path), isAtRest, seconds);
    Tap(*place);
}

Node* HeadlessGame::Find(std::string_view path, const std::function<bool(const Node&)>& accept) const {
    const std::vector<std::string_view> names = Split(path, '/');
    return FindBelow(world_->SceneRoot(), [&](const Node& node) { return HasPath(node, names) && accept(node); });
}

Node* HeadlessGame::FindTappable(std::string_view path) const {
    // Like a person, it taps a button only once it has seen it.
    return Find(path, [this](const Node& node) {
        const Button* button = node.Get<Button>();
        return Reaches(CentreOf(node), node) && (!button || button->IsInSight());
    });
}

Node* HeadlessGame::FindActive(std::string_view path) const {
    return Find(path, [](const Node&) { return true; });
}

Vec2 HeadlessGame::CentreOf(const Node& node) { return UiRect::ScreenAreaOf(node).Center(); }

bool HeadlessGame::Reaches(Vec2 point, const Node& node) const {
    const Vec2 screen = world_->ScreenSize();
    return Rect{0, 0, screen.x, screen.y}.Contains(point) && world_->Get<CanvasSystem>().HandlerAt(point) == &node;
}

void HeadlessGame::Shot(const std::string& name) const {
    if (context_) {
        Graphics& graphics = world_->Get<Graphics>();
        graphics.Capture().SavePng(Concat(options_.shotsFolder, "/", name, ".png"));
        // A loading screen waits for the mesh workers, and their pace must not decide how many frames a run takes.
        while (!graphics.IsWarm()) std::this_thread::yield();
    }
    // After the picture, for which pictures of figures are made on the device.
    if (onShot) onShot(name);
}

// Counts across restarts, expected errors included. Faults are kept in errors_ and left out.
int HeadlessGame::Logged(std::string_view text) const {
    const auto contains = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines_, contains));
}

}  // namespace vf

#pragma once

#include <stdexcept>

#include "engine/scene/world.h"
#include "harness/temp_folder.h"

namespace vf {

namespace gl {
class Context;
}

/// Why a scripted run cannot go on: an error in the log, a value that is not finite, or a wait that never ended.
class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game from its first scene, with no display and on a stepped clock.
/// It is played as a person plays it: by one finger on the screen.
class HeadlessGame {
public:
    static constexpr float kFrame = 1 / 60.0f;

    struct Options {
        uint64_t seed = 1;
        std::string dataFolder;   ///< Empty for a fresh one that is removed afterwards.
        std::string shotsFolder;  ///< Empty takes no pictures, and never touches OpenGL.
        Vec2 screenSize{540, 960};
        bool debug = false;
        bool verbose = false;
        /// Runs on each new world before its first scene loads: to provide services, or to define data.
        std::function<void(World&)> prepare;
        /// Errors that a run brings about on purpose, such as a disk that refuses the save, by a part of their text.
        std::vector<std::string> expectedErrors;
    };

    explicit HeadlessGame(Options options);
    HeadlessGame() : HeadlessGame(Options{}) {}
    ~HeadlessGame();

    World& world() const { return *world_; }
    const std::string& DataFolder() const { return options_.dataFolder; }

    /// From now on, errors with this text are not faults of the run.
    void ExpectError(std::string text) { options_.expectedErrors.push_back(std::move(text)); }

    /// Quits, and starts again on the same data folder after this much time away.
    void Restart(double secondsAway = 0);
    /// The same at once, with a file replaced while the game is not running.
    void RestartWith(const std::string& path, const std::string& bytes);

    /// Throws a PlayFailure if the frame logs an error or leaves a node at a place that is not finite.
    void Step(float seconds = kFrame);
    void Run(float seconds);
    /// False when the condition still does not hold after this many real seconds.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    /// Like RunUntil, but throws a PlayFailure that says what never came.
    void Await(std::string_view what, const std::function<bool()>& condition, float seconds = 30);

    /// Saves a picture named "failure" and throws a PlayFailure.
    [[noreturn]] void Fail(const std::string& why) const;

    // The finger, in pixels from the bottom left. The game hears of each move in its next frame.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Lift();
    bool IsPressed() const { return isPressed_; }
    /// Presses, waits a few frames, lifts and waits another.
    void Tap(Vec2 point);
    /// Waits until FindTappable finds the node, and taps it.
    void Tap(std::string_view path, float seconds = 30);

    /// An active node that a tap on its middle would reach. The path is its name, after those of any of its
    /// ancestors: "Claim", or "RewardPanel/Claim".
    Node* FindTappable(std::string_view path) const;
    /// The first active node with such a path.
    Node* FindActive(std::string_view path) const;
    /// The middle of a node on a screen canvas.
    static Vec2 CentreOf(const Node& node);
    /// Whether a touch at this point would go to that node's handlers.
    bool Reaches(Vec2 point, const Node& node) const;

    /// Saves the screen as `name`.png in the shots folder, if there is one.
    void Shot(const std::string& name) const;
    /// How many debug lines of this run contain the text.
    int Logged(std::string_view text) const;

    /// Watches every frame once it has run.
    std::function<void()> afterFrame;
    /// The same, for a watcher that stays while the script changes afterFrame.
    std::function<void()> watchFrame;
    /// Looks at each screen that Shot is asked for, by its name, whether or not pictures are kept.
    std::function<void(const std::string&)> onShot;

private:
    void Start();
    void Quit(double secondsAway);
    void Check() const;
    Node* Find(std::string_view path, const std::function<bool(const Node&)>& accept) const;

    Options options_;
    TempFolder freshFolder_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    double date_ = Surroundings{}.startDate;
    int starts_ = 0;
    Vec2 finger_;
    bool isPressed_ = false;
    std::unique_ptr<gl::Context> context_;
    std::unique_ptr<World> world_;
};

}  // namespace vf

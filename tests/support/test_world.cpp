/*
 * Runs a world by hand in fixed frames and collects what it logs. The constructor fills in the
 * folders and the log sink and then calls Restart, which tests can call again for a fresh world.
 * The collected lines outlive a Restart, and errors that were not taken become test failures in
 * the destructor.
 */
#include "support/test_world.h"

#include "harness/source_folder.h"

namespace vf {

TestWorld::TestWorld(Surroundings given) : surroundings(std::move(given)) {
    if (surroundings.assetFolder.empty()) surroundings.assetFolder = SourceAssetFolder();
    if (surroundings.dataFolder.empty()) surroundings.dataFolder = folder_.Path();
    surroundings.log = [this](LogLevel level, std::string_view line) {
        (level == LogLevel::Error ? errors_ : lines_).emplace_back(line);
    };
    Restart();
}

TestWorld::~TestWorld() {
    // The world goes first, so that errors logged while it shuts down are still counted.
    world_.reset();
    // An error that repeats every frame is worth reading once.
    errors_.erase(std::unique(errors_.begin(), errors_.end()), errors_.end());
    errors_.resize(std::min<size_t>(errors_.size(), 10));
    for (const std::string& error : errors_) ADD_FAILURE() << "error in the log: " << error;
}

void TestWorld::Restart() {
    // Assigning the result of make_unique alone would build the new world while the old one still
    // holds the same data folder.
    world_.reset();
    world_ = std::make_unique<World>(surroundings);
}

void TestWorld::Define(const std::string& path, const std::string& yaml) const {
    world_->Assets().Files().Add(path, yaml);
}

Node& TestWorld::Spawn(const std::string& yaml, Node* parent) {
    // Counting up gives each template its own path, even across a Restart.
    const std::string path = Concat("test", ++spawned_);
    Define(path, yaml);
    return *Instantiate(&world_->Assets().Require<Node>(path), parent);
}

void TestWorld::Step(int frames) const {
    for (int i = 0; i < frames; ++i) world_->Step(kFrame);
}

void TestWorld::Run(float seconds) const { Step(RoundToInt(seconds / kFrame)); }

bool TestWorld::RunUntil(const std::function<bool()>& condition, float seconds) const {
    // The condition is tested before each step, so one that already holds costs no frame.
    for (int frames = RoundToInt(seconds / kFrame); frames > 0 && !condition(); --frames) Step();
    return condition();
}

int TestWorld::Logged(std::string_view text) const {
    const auto contains = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines_, contains));
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << ToText(actual) << " is not near " << ToText(expected);
}

}  // namespace vf

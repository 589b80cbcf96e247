#pragma once

#include <gtest/gtest.h>

#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"
#include "harness/temp_folder.h"

namespace vf {

/// A world on the game's own data, with no display and a clock that the test steps by hand.
/// An error in the log fails the test unless the test takes it.
class TestWorld {
public:
    static constexpr float kFrame = 1 / 60.0f;

    /// Folders left empty become the game's data and a fresh temporary folder.
    explicit TestWorld(Surroundings given = {});
    ~TestWorld();

    World& operator*() const { return *world_; }
    World* operator->() const { return world_.get(); }

    /// Ends the world and starts a new one on the same data folder.
    void Restart();

    /// Makes `yaml` the file at `path`, for other data to refer to.
    void Define(const std::string& path, const std::string& yaml) const;
    /// Instantiates a template written in the test.
    Node& Spawn(const std::string& yaml, Node* parent = nullptr);
    /// The same, returning the first T in it.
    template <class T>
    T& Spawn(const std::string& yaml, Node* parent = nullptr) {
        return *Ref<T>(Spawn(yaml, parent).GetInChildren<T>(true));
    }

    void Step(int frames = 1) const;
    /// Steps through this many real seconds.
    void Run(float seconds) const;
    /// False when the condition still does not hold after this many real seconds.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10) const;

    /// How many debug lines so far contain this text.
    int Logged(std::string_view text) const;
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    /// What the next Restart hands to the world.
    Surroundings surroundings;

private:
    TempFolder folder_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    int spawned_ = 0;
    std::unique_ptr<World> world_;
};

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace vf

#pragma once

#include <memory>

#include "engine/base/object.h"

namespace vf {

class Node;
class World;

/// A scene on its way in.
struct SceneLoad {
    /// Where progress rests while a loaded scene is held back.
    static constexpr float kLoaded = 0.9f;

    int index = 0;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// Switches between the scenes of the project settings, always at the end of a frame. Reached by World::Get.
class SceneLoader {
public:
    explicit SceneLoader(World& world) : world_(world) {}

    /// Replaces the scene at the end of this frame, abandoning any other load.
    void Load(int index);
    /// Reads the scene at the end of this frame and switches once activation is allowed, a frame later at the earliest.
    std::shared_ptr<SceneLoad> LoadAsync(int index);
    /// Replaces the scene at once. For start-up; not for use inside a frame. Throws a DataError for a bad file.
    void LoadNow(int index);
    /// -1 before the first scene.
    int CurrentIndex() const { return currentIndex_; }

    /// Called by the world between frames.
    void SwitchIfDue();

private:
    const Node& SceneTemplate(int index) const;

    World& world_;
    std::shared_ptr<SceneLoad> pending_;
    int currentIndex_ = -1;
};

}  // namespace vf

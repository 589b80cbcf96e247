#pragma once

#include <typeindex>

#include "engine/scene/component.h"
#include "engine/scene/step_list.h"
#include "engine/scene/system.h"

namespace vf {

class AssetStore;
class ProjectSettings;
class Scheduler;

/// What the outside hands to a world. Window, audio device and outside services go in through World::Provide.
struct Surroundings {
    std::string assetFolder;  ///< The game's data/ folder.
    std::string dataFolder;   ///< Where the player's files are kept.
    uint64_t seed = 1;
    bool debug = false;         ///< Shows the developer panels.
    Vec2 screenSize{540, 960};  ///< Pixels.
    LogSink log;
    /// Local seconds since 1970. Without it the calendar runs from `startDate` with the world's real time.
    std::function<double()> calendar;
    double startDate = 1'700'000'000;
};

/// One run of the game: its scene, clock, assets and systems. Nothing outlives it.
/// Only one exists at a time, and only the main thread may touch it.
class World {
public:
    explicit World(Surroundings surroundings);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    /// Runs one frame that covers this many real seconds. Drawing is up to the caller.
    void Step(float realSeconds);
    /// Carries out the destructions that otherwise wait for the end of the frame. Not for use inside a frame.
    void FlushDestroyed();

    /// The world's one T, made on first use with the world as its argument if it takes one.
    /// This is the home of systems and of all state that would otherwise be static.
    template <class T>
    T& Get();
    /// None unless it was made or provided.
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindService(typeid(T)));
    }
    /// Installs the world's T from outside, before its first use.
    template <class T>
    T& Provide(std::shared_ptr<T> service);

    Node& CreateNode(std::string name, Node* parent = nullptr);
    /// The hidden parent of the nodes at the top of the scene.
    Node& SceneRoot() const { return *sceneRoot_; }
    /// The hidden parent of all loaded templates; never active.
    Node& TemplateRoot() const { return *templateRoot_; }
    /// The first component of a type in the scene; one on an active node if there is any.
    Component* FindFirst(const Type& type) const;
    template <class T>
    T* FindFirst() const {
        return static_cast<T*>(FindFirst(T::StaticType()));
    }
    /// Every component of a type on an active node of the scene, in the order of the tree.
    std::vector<Component*> FindAll(const Type& type) const;
    /// Destroys everything that is not kept across scenes and puts the children of `scene` in its place.
    void ReplaceScene(const Node& scene);

    AssetStore& Assets() const { return *assets_; }
    const ProjectSettings& Settings() const { return *settings_; }
    const Surroundings& GetSurroundings() const { return surroundings_; }
    Clock& GetClock() { return clock_; }
    Random& GetRandom() { return random_; }
    Scheduler& GetScheduler() const { return *scheduler_; }

    Vec2 ScreenSize() const { return surroundings_.screenSize; }
    void ScreenSize(Vec2 pixels) { surroundings_.screenSize = pixels; }
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);

    // Wishes of the game, for whoever runs the world.
    int targetFrameRate = 60;
    float viewResolutionScale = 1;  ///< The 3D view is drawn at this fraction of the screen's resolution.
    bool quitRequested = false;

private:
    friend class Component;
    friend class Node;

    /// Makes this the current world for as long as its other members live.
    struct CurrentScope {
        explicit CurrentScope(World& world);
        ~CurrentScope();
    };

    void* FindService(std::type_index type) const;
    void AddService(std::type_index type, std::shared_ptr<void> service, System* system);
    void RunSystems(void (System::*phase)());
    void RunStarts();
    void RunPhysicsSteps();
    void RefreshSteps(Component& component);
    void DestroyAtEndOfFrame(Node& node) { doomed_.emplace_back(&node); }
    void DestroyNow(Node& node);
    void Broadcast(const std::function<void(Component&)>& message) const;

    CurrentScope current_;
    Surroundings surroundings_;
    LogScope log_;
    Clock clock_;
    Random random_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    std::vector<System*> systems_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Node> templateRoot_;
    std::unique_ptr<Node> sceneRoot_;
    std::unique_ptr<AssetStore> assets_;
    const ProjectSettings* settings_ = nullptr;
    StepList physicsSteps_{0, &Component::PhysicsStep};
    StepList frameSteps_{1, &Component::FrameStep};
    StepList lateSteps_{2, &Component::LateStep};
    std::vector<Ref<Component>> waitingToStart_;
    std::vector<Ref<Node>> doomed_;
};

template <class T>
T& World::Get() {
    if (T* service = Find<T>()) return *service;
    if constexpr (std::is_constructible_v<T, World&> && !std::is_aggregate_v<T>) {
        return Provide(std::make_shared<T>(*this));
    } else {
        return Provide(std::make_shared<T>());
    }
}

template <class T>
T& World::Provide(std::shared_ptr<T> service) {
    T& provided = *service;
    System* system = nullptr;
    if constexpr (std::is_polymorphic_v<T>) system = dynamic_cast<System*>(&provided);
    AddService(typeid(T), std::move(service), system);
    return provided;
}

}  // namespace vf

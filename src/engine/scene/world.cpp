/*
 * Runs one game from construction to teardown: its services, its tree of nodes and the fixed order
 * of a frame. Step sets the clock first, as the later phases read it, then goes through starts,
 * physics, frame steps, animation, late steps, destruction and a due scene switch. Starts and
 * destructions asked for during a phase wait in waitingToStart_ and doomed_ and are carried out
 * between phases. Construction and teardown lean on the member order, with CurrentScope first so
 * that World::Current works while the other members are built and destroyed.
 */
#include "engine/scene/world.h"

#include "engine/data/type.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/guarded.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scheduler.h"

namespace vf {
namespace {

World* currentWorld = nullptr;

Component* FindBelow(const Node& node, const Type& type, bool includeInactive) {
    if (!includeInactive && !node.IsActive()) return nullptr;
    if (Component* found = node.Get(type)) return found;
    for (const auto& child : node.Children()) {
        if (Component* found = FindBelow(*child, type, includeInactive)) return found;
    }
    return nullptr;
}

void CollectBelow(const Node& node, const Type& type, std::vector<Component*>& found) {
    if (!node.IsActive()) return;
    for (const auto& component : node.Components()) {
        if (component->GetType().Is(type)) found.push_back(component.get());
    }
    for (const auto& child : node.Children()) CollectBelow(*child, type, found);
}

}  // namespace

World::CurrentScope::CurrentScope(World& world) {
    // Throwing here stops a second world before its other members are built. The destructor of a
    // scope that failed does not run, so the pointer to the first world stays.
    if (currentWorld) throw std::logic_error("only one world can exist at a time");
    currentWorld = &world;
}

World::CurrentScope::~CurrentScope() { currentWorld = nullptr; }

World& World::Current() {
    if (!currentWorld) throw std::logic_error("there is no world");
    return *currentWorld;
}

World::World(Surroundings surroundings)
    : current_(*this),
      surroundings_(std::move(surroundings)),
      log_(surroundings_.log),
      random_(surroundings_.seed),
      scheduler_(std::make_unique<Scheduler>(clock_)),
      templateRoot_(std::make_unique<Node>(*this, "Templates")),
      sceneRoot_(std::make_unique<Node>(*this, "Scene")),
      assets_(std::make_unique<AssetStore>(*this)) {
    sceneRoot_->active_ = true;
    settings_ = &assets_->Require<ProjectSettings>("settings/project");
}

World::~World() {
    Broadcast(&Component::Quitting);
    RunSystems(&System::Shutdown);
    // A Destroyed handler may add nodes to the scene, so this goes on until the root is empty.
    while (sceneRoot_->ChildCount() > 0) {
        for (const auto& node : sceneRoot_->Children()) node->Destroy();
        FlushDestroyed();
    }
    // Templates and assets may hold resources of the systems, and a system may use an earlier one.
    templateRoot_->children_.clear();
    assets_.reset();
    systems_.clear();
    while (!services_.empty()) {
        // Last in, first out, so a service goes before those its constructor fetched. The entry is
        // removed before `last` lets go of the service, so a lookup made by the service's
        // destructor does not find it half destroyed.
        const std::shared_ptr<void> last = std::move(services_.back().second);
        services_.pop_back();
    }
}

void World::Step(float realSeconds) {
    clock_.realDelta = Clamp(realSeconds, 0, Time::kLongestFrame);
    clock_.delta = clock_.realDelta * clock_.scale;
    clock_.realNow += clock_.realDelta;
    clock_.now += clock_.delta;
    ++clock_.frame;

    RunSystems(&System::BeginFrame);
    RunStarts();
    RunPhysicsSteps();
    frameSteps_.Run();
    scheduler_->ResumeAfterFrameSteps();
    RunStarts();
    RunSystems(&System::Animate);
    RunStarts();
    lateSteps_.Run();
    FlushDestroyed();
    if (auto* scenes = Find<SceneLoader>()) scenes->SwitchIfDue();
    RunStarts();
    RunSystems(&System::EndFrame);
}

void World::RunPhysicsSteps() {
    if (clock_.scale <= 0) return;
    // The step shrinks with the time scale, so steps come at one pace in real time.
    clock_.stepFraction += clock_.realDelta / Time::kPhysicsStep;
    // Starting from 0, a frame of 0.05 seconds adds 2.5: two steps run and 0.5 carries over to the
    // next frame.
    while (clock_.stepFraction >= 1) {
        clock_.stepFraction -= 1;
        // A step may have set the scale to 0. The whole steps still due are then used up without
        // running, so they do not come in a burst when time resumes.
        if (clock_.scale <= 0) continue;
        ++clock_.physicsSteps;
        clock_.inPhysicsStep = true;
        physicsSteps_.Run();
        RunSystems(&System::Simulate);
        scheduler_->ResumeAfterPhysicsStep();
        clock_.inPhysicsStep = false;
        RunStarts();
    }
}

void World::RunSystems(void (System::*phase)()) {
    // By index, as one system may bring another into being.
    for (size_t i = 0; i < systems_.size(); ++i) Guarded(nullptr, [&] { (systems_[i]->*phase)(); });
}

void World::RunStarts() {
    while (!waitingToStart_.empty()) {
        // The list is taken out whole, so what a Started handler adds goes into a new one and
        // starts in the next round.
        for (const Ref<Component>& component : std::exchange(waitingToStart_, {})) {
            // RefreshSteps can list a component twice, and it may have been switched off since.
            // One skipped for being off is listed again by the next RefreshSteps that finds it on.
            if (!component || !component->on_ || component->started_) continue;
            // Set first, as RefreshSteps would otherwise put the component back among the waiting
            // and keep it out of the step lists.
            component->started_ = true;
            RefreshSteps(*component);
            Guarded(component, [&] { component->Started(); });
        }
    }
}

void World::RefreshSteps(Component& component) {
    if (!component.started_) {
        if (component.on_) waitingToStart_.emplace_back(&component);
        return;
    }
    const Type::Steps steps = component.GetType().StepsUsed();
    physicsSteps_.SetMember(component, component.on_ && steps.physics);
    frameSteps_.SetMember(component, component.on_ && steps.frame);
    lateSteps_.SetMember(component, component.on_ && steps.late);
}

void World::FlushDestroyed() {
    while (!doomed_.empty()) {
        // Nodes doomed by a Destroyed handler collect in a fresh list and go in the next round,
        // without disturbing this loop.
        for (const Ref<Node>& node : std::exchange(doomed_, {})) {
            if (node) DestroyNow(*node);
        }
    }
    scheduler_->Sweep();
}

void World::DestroyNow(Node& node) {
    node.SetActive(false);
    std::vector<Component*> components;
    node.CollectComponents(components, true);
    for (Component* component : components) {
        if (component->created_) Guarded(component, [component] { component->Destroyed(); });
    }
    // A handler may have switched it back on.
    node.SetActive(false);
    // Detach hands back the owning pointer. It is dropped here, which frees the node, so `node`
    // must not be used after this.
    node.Detach();
}

void* World::FindService(std::type_index type) const {
    // In one executable a type has one name, so its address will do; type_index would compare the texts.
    for (const auto& [key, service] : services_) {
        if (key.name() == type.name()) return service.get();
    }
    return nullptr;
}

void World::AddService(std::type_index type, std::shared_ptr<void> service, System* system) {
    if (FindService(type)) throw std::logic_error(Concat("the world already has its ", type.name()));
    services_.emplace_back(type, std::move(service));
    // One object may be provided under two types. It is listed once, so that each phase runs once
    // for it.
    if (system && std::ranges::find(systems_, system) == systems_.end()) systems_.push_back(system);
}

Node& World::CreateNode(std::string name, Node* parent) {
    Node& node = (parent ? *parent : *sceneRoot_).Adopt(std::make_unique<Node>(*this, std::move(name)));
    node.RefreshActive();
    return node;
}

Component* World::FindFirst(const Type& type) const {
    Component* active = FindBelow(*sceneRoot_, type, false);
    return active ? active : FindBelow(*sceneRoot_, type, true);
}

std::vector<Component*> World::FindAll(const Type& type) const {
    std::vector<Component*> found;
    CollectBelow(*sceneRoot_, type, found);
    return found;
}

void World::ReplaceScene(const Node& scene) {
    for (const auto& node : sceneRoot_->Children()) {
        if (!node->kept_) node->Destroy();
    }
    FlushDestroyed();

    // The copy is made where nothing is active, so that all of it is in place before any of it is created.
    const std::unique_ptr<Node> copy = Instantiate(&scene, templateRoot_.get())->Detach();
    std::vector<Component*> components;
    // Adopt takes the pointer out of the copy, so the shell freed at the end does not take these
    // nodes with it.
    for (auto& child : copy->children_) sceneRoot_->Adopt(std::move(child)).PropagateActive(components);
    // CreateIfDue goes over the whole new scene before the first RefreshSwitch, so no component is
    // switched on ahead of a neighbour's turn to be created.
    for (Component* component : components) component->CreateIfDue();
    for (Component* component : components) component->RefreshSwitch();
}

void World::NotifyFocus(bool hasFocus) {
    Broadcast([hasFocus](Component& component) { component.FocusChanged(hasFocus); });
}

void World::NotifyPause(bool isPaused) {
    Broadcast([isPaused](Component& component) { component.PauseChanged(isPaused); });
}

void World::Broadcast(const std::function<void(Component&)>& message) const {
    for (Component* component : sceneRoot_->GetAllInChildren<Component>()) {
        if (component->created_) Guarded(component, [&] { message(*component); });
    }
}

}  // namespace vf

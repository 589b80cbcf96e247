#pragma once

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/event.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace vf {

class Field;

/// A piece of behaviour or of state on a node. Derive from it, start the class with VF_TYPE and override the
/// callbacks you need. It is destroyed with its node.
class Component : public Object {
    VF_TYPE(Component, Object)
public:
    Component();
    ~Component() override;

    Node& node() const { return *node_; }
    World& world() const { return node_->world(); }

    /// The component's own switch. It stops the per-frame callbacks, but not routines or delayed calls.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between SwitchedOn and SwitchedOff: enabled, on an active node.
    bool IsOn() const { return on_; }

    /// Runs the routine up to its first wait. It ends when the node is switched off or destroyed,
    /// and does not start on a node that is off.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch_; }

    /// Calls a declared operation after some game time, even if the node is switched off meanwhile.
    void CallAfter(std::string_view operation, float seconds);
    /// Cancels the waiting calls of that operation, or all of them.
    void CancelCalls(std::string_view operation = {});

    /// Once for a template, after all its fields are read. Call source.Fail to reject what data says.
    virtual void Validate(const Value& /*source*/) const {}
    /// Once, when the node first becomes active, enabled or not. All fields and references are set.
    virtual void Created() {}
    virtual void SwitchedOn() {}
    /// Once, before the component's first step.
    virtual void Started() {}
    virtual void PhysicsStep() {}
    virtual void FrameStep() {}
    /// After animation.
    virtual void LateStep() {}
    virtual void SwitchedOff() {}
    /// At the end of the frame, if it was ever created. References to it still hold.
    virtual void Destroyed() {}

    /// The pool has handed out, or is taking back, this node or an ancestor.
    virtual void Spawned() {}
    virtual void Despawned() {}
    virtual void LayerChanged() {}
    /// This node or an ancestor has moved to another parent.
    virtual void ParentChanged() {}

    virtual void FocusChanged(bool /*hasFocus*/) {}
    /// The window was minimised or brought back.
    virtual void PauseChanged(bool /*isPaused*/) {}
    /// The world is about to end; everything still exists.
    virtual void Quitting() {}

private:
    friend class Node;
    friend class Scheduler;
    friend class StepList;
    friend class TemplateLoader;
    friend class TreeCopier;
    friend class World;
    friend struct RunningRoutine;

    void CreateIfDue();
    void RefreshSwitch();

    Node* node_ = nullptr;
    /// In a template: the fields that data set, which are all that a copy needs.
    std::unique_ptr<std::vector<const Field*>> fieldsFromData_;
    std::array<int, 3> stepSlots_{-1, -1, -1};
    unsigned routineEpoch_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool on_ = false;
};

/// The current world's generator for everything that decides play. Looks and sounds use one of their own.
Random& Rng();

/// In `copy`, a copy of `original`'s node: the component that stands where `original` does.
Component* CounterpartIn(const Node* copy, const Component& original);

/// Instantiates the node of a component and returns the copy's component. Takes what Instantiate takes for a node.
template <class T, class... Placement>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, const Placement&... placement) {
    if (!original) ThrowMissingReference(typeid(Ref<T>));
    return static_cast<T*>(CounterpartIn(Instantiate(&original->node(), placement...), *original));
}

template <class T, class... Placement>
requires std::is_base_of_v<Component, T> T* Instantiate(const Ref<T>& original, const Placement&... placement) {
    return Instantiate(original.get(), placement...);
}

}  // namespace vf

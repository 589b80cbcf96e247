#pragma once

#include <vector>

namespace vf {

class Component;

/// The components that take one of the per-frame callbacks, in the order in which they joined.
class StepList {
public:
    /// `slot` is which of a component's step slots this list keeps its place in.
    StepList(int slot, void (Component::*step)()) : slot_(slot), step_(step) {}

    void SetMember(Component& component, bool isMember);
    /// A component that joins meanwhile waits for the next run.
    void Run();

private:
    void CloseGaps();

    int slot_;
    void (Component::*step_)();
    std::vector<Component*> members_;
    bool hasGaps_ = false;
};

}  // namespace vf

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace vf {

class Component;

/// A started routine and what it waits for.
struct RunningRoutine {
    enum class Wait { GameTime, RealTime, PhysicsStep };

    Routine routine;
    std::coroutine_handle<> next;  ///< The innermost coroutine, where it resumes.
    Ref<Component> owner;
    unsigned ownerEpoch = 0;  ///< The owner stops all its routines by moving on to a new epoch.
    const Clock* clock = nullptr;
    Wait wait = Wait::GameTime;
    double until = 0;
    uint64_t waitingSince = 0;  ///< The frame in which it began to wait.
    bool stopped = false;

    bool IsOver() const;
};

/// Resumes routines and makes delayed calls, each in the order in which they were started.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    /// Runs the routine up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    void CallAfter(Object& owner, std::string name, float seconds, std::function<void()> call);
    /// An empty name cancels every call of the owner.
    void CancelCalls(const Object& owner, std::string_view name);

    void ResumeAfterPhysicsStep();
    void ResumeAfterFrameSteps();
    /// Frees the routines that have ended. Not to be called from inside one.
    void Sweep();

private:
    struct DelayedCall {
        Ref<Object> owner;
        std::string name;
        double due = 0;
        std::function<void()> call;
    };

    void MakeDueCalls();

    const Clock& clock_;
    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    std::vector<DelayedCall> calls_;
};

}  // namespace vf

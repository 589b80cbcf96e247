/*
 * Runs coroutines and delayed calls against a shared clock. Each wait records in the
 * RunningRoutine which coroutine to resume and when, and the two resume passes compare that with
 * the clock. Stopping or cancelling only marks an entry; Sweep later removes it, so the loops can
 * work by index while callbacks add or cancel entries.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"
#include "engine/scene/guarded.h"

namespace vf {
namespace {

// Frame times are floats, so thirty sixtieths of a second may fall a hair short of a half.
constexpr double kTimeTolerance = 1e-6;

void Suspend(Routine::Handle routine, RunningRoutine::Wait wait, double seconds) {
    RunningRoutine& running = *routine.promise().running;
    const Clock& clock = *running.clock;
    running.next = routine;
    running.wait = wait;
    // A wait of 0.5 seconds begun at 2.0 is due from 2.499999 on.
    running.until = (wait == RunningRoutine::Wait::RealTime ? clock.realNow : clock.now) + seconds - kTimeTolerance;
    running.waitingSince = clock.frame;
}

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    const promise_type& promise = finished.promise();
    // A finished inner routine continues its caller directly, unless the whole chain was stopped
    // meanwhile. Otherwise the no-op coroutine gives control back to whoever resumed the chain.
    if (promise.caller && !promise.running->IsOver()) return promise.caller;
    promise.running->stopped = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const {
    // Marked before final_suspend runs, so an exception in an inner routine also keeps its callers
    // from resuming.
    running->stopped = true;
    Guarded(running->owner, [] { throw; });
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) const noexcept {
    // The inner routine shares the caller's RunningRoutine, so its waits hold up the whole chain
    // and a stop ends all of it. Returning its handle starts it at once.
    handle_.promise().running = caller.promise().running;
    handle_.promise().caller = caller;
    return handle_;
}

void NextFrame::await_suspend(Routine::Handle routine) const { Suspend(routine, RunningRoutine::Wait::GameTime, 0); }

void NextPhysicsStep::await_suspend(Routine::Handle routine) const {
    Suspend(routine, RunningRoutine::Wait::PhysicsStep, 0);
}

void Seconds::await_suspend(Routine::Handle routine) const {
    Suspend(routine, RunningRoutine::Wait::GameTime, seconds);
}

void RealSeconds::await_suspend(Routine::Handle routine) const {
    Suspend(routine, RunningRoutine::Wait::RealTime, seconds);
}

bool RoutineHandle::IsRunning() const {
    const auto running = running_.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto running = running_.lock()) running->stopped = true;
}

// A routine also ends when its owner is destroyed or has moved on to another epoch since the
// start.
bool RunningRoutine::IsOver() const { return stopped || !owner || owner->routineEpoch_ != ownerEpoch; }

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>();
    // The promise needs this link before the first resume, since every wait and the final suspend
    // go through it.
    routine.handle_.promise().running = running.get();
    running->next = routine.handle_;
    running->routine = std::move(routine);
    running->owner = &owner;
    running->ownerEpoch = owner.routineEpoch_;
    running->clock = &clock_;
    // Listed before it first runs, so routines that it starts itself come after it.
    routines_.push_back(running);
    running->next.resume();
    return RoutineHandle(running);
}

void Scheduler::CallAfter(Object& owner, std::string name, float seconds, std::function<void()> call) {
    calls_.push_back({&owner, std::move(name), clock_.now + seconds - kTimeTolerance, std::move(call)});
}

void Scheduler::CancelCalls(const Object& owner, std::string_view name) {
    for (DelayedCall& call : calls_) {
        // The entry stays in place without an owner, because MakeDueCalls may be walking the list
        // by index.
        if (call.owner == &owner && (name.empty() || call.name == name)) call.owner = nullptr;
    }
}

void Scheduler::ResumeAfterPhysicsStep() {
    // The count is taken beforehand, so routines started during the pass are not resumed in it.
    // The list may reallocate, but the reference below is to the shared object, which stays put.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        const RunningRoutine& running = *routines_[i];
        if (running.wait == RunningRoutine::Wait::PhysicsStep && !running.IsOver()) running.next.resume();
    }
}

void Scheduler::ResumeAfterFrameSteps() {
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        const RunningRoutine& running = *routines_[i];
        // A wait that began in this frame is passed over, so even Seconds{0} lasts until the next
        // one.
        if (running.wait == RunningRoutine::Wait::PhysicsStep || running.waitingSince == clock_.frame) continue;
        const double now = running.wait == RunningRoutine::Wait::RealTime ? clock_.realNow : clock_.now;
        if (now >= running.until && !running.IsOver()) running.next.resume();
    }
    MakeDueCalls();
}

void Scheduler::MakeDueCalls() {
    for (size_t i = 0, count = calls_.size(); i < count; ++i) {
        if (calls_[i].due > clock_.now || !calls_[i].owner) continue;
        // Moved out before it runs: the call may add others and reallocate the list, and the
        // ownerless entry left behind cannot fire again.
        const DelayedCall due = std::exchange(calls_[i], {});
        Guarded(due.owner, due.call);
    }
}

void Scheduler::Sweep() {
    std::erase_if(routines_, [](const auto& running) { return running->IsOver(); });
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace vf

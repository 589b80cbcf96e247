#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace vf {

struct RunningRoutine;

/// A piece of behaviour that spans frames: a coroutine that a component runs with StartRoutine.
///
///     Routine Door::Swing() {
///         co_await Seconds{0.5f};
///         while (IsMoving()) co_await NextFrame{};
///         co_await Latch();  // another routine, to its end
///     }
///
/// Take parameters by value: a reference would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) const noexcept;
    void await_resume() const noexcept {}

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Resumes after the frame steps of the next frame.
struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Handle routine) const;
};

/// Resumes after the next physics step's simulation and contacts.
struct NextPhysicsStep : std::suspend_always {
    void await_suspend(Routine::Handle routine) const;
};

/// Resumes after this much game time, in the next frame at the earliest.
struct Seconds : std::suspend_always {
    explicit Seconds(double length) : seconds(length) {}
    void await_suspend(Routine::Handle routine) const;

    double seconds;
};

/// Like Seconds, whatever the time scale.
struct RealSeconds : std::suspend_always {
    explicit RealSeconds(double length) : seconds(length) {}
    void await_suspend(Routine::Handle routine) const;

    double seconds;
};

/// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running_(std::move(running)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> running_;
};

}  // namespace vf

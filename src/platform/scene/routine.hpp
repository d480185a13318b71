#pragma once

#include "platform/scene/handle.hpp"

#include <coroutine>
#include <exception>
#include <functional>

namespace quorrin {

/// What a routine waits for. It always lets one frame pass, and is then tested once a frame.
struct Wait {
    double notBefore = 0;
    std::function<bool()> condition;

    bool isOver() const;
    /// Frame times do not add up exactly; without this slack a wait would often last one frame too long.
    static constexpr double slack = 1e-6;
};

Wait nextFrame();
Wait seconds(double duration);
Wait until(std::function<bool()> condition);

/// Work that spans frames. A component starts it; it may `co_await` a Wait or another Routine.
/// Take parameters by value, and write routines as functions: a lambda's captures die before its routine does.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs to the next wait, if the last one is over. False once the routine has ended.
    bool step();
    /// The game time before which stepping cannot wake it: that of the wait it is in, or 0 if it waits for a
    /// condition, which is tested at every step.
    double wakeTime() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}
    std::coroutine_handle<promise_type> frame;
};

struct Routine::promise_type {
    struct Suspension {
        bool skip;
        bool await_ready() const noexcept { return skip; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Wait wait;
    std::coroutine_handle<promise_type> inner;

    ~promise_type();
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    Suspension await_transform(Wait next);
    Suspension await_transform(Routine routine);
};

class RunningRoutine;

/// Refers to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine* routine);

    bool isRunning() const;
    /// Does nothing if the routine has ended or none was started.
    void stop();

private:
    Handle<RunningRoutine> routine;
};

} // namespace quorrin

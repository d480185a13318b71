/*
 * Runs coroutines frame by frame. Nested routines form a chain through inner; a step goes down to
 * the innermost one, tests its wait and, when that routine ends, resumes the one around it in the
 * same step.
 */
#include "platform/scene/routine.hpp"

#include "platform/scene/scheduler.hpp"
#include "platform/services/time.hpp"

namespace quorrin {
namespace {

using Frame = std::coroutine_handle<Routine::promise_type>;

bool stepFrame(Frame frame) {
    if (frame.done()) return false;
    auto& promise = frame.promise();
    if (promise.inner) {
        if (stepFrame(promise.inner)) return true;
        std::exchange(promise.inner, nullptr).destroy();
    } else if (!promise.wait.isOver()) {
        return true;
    }
    // Cleared before resuming, because the coroutine stores its next wait here while it runs;
    // clearing afterwards would erase it.
    promise.wait = {};
    frame.resume();
    return !frame.done();
}

} // namespace

bool Wait::isOver() const {
    return Time::now() + slack >= notBefore && (!condition || condition());
}

Wait nextFrame() {
    return {};
}

Wait seconds(double duration) {
    return {Time::now() + (duration > 0 ? duration : 0), {}};
}

Wait until(std::function<bool()> condition) {
    return {0, std::move(condition)};
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

bool Routine::step() {
    return frame && stepFrame(frame);
}

// Outer routines have no wait of their own meanwhile, so the innermost decides: seconds(2) begun
// at 10 gives 12.
double Routine::wakeTime() const {
    if (!frame || frame.done()) return 0;
    Frame innermost = frame;
    while (innermost.promise().inner)
        innermost = innermost.promise().inner;
    const Wait& wait = innermost.promise().wait;
    return wait.condition ? 0 : wait.notBefore;
}

Routine::promise_type::~promise_type() {
    if (inner) inner.destroy();
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    return {false};
}

// The awaited routine starts at once. If it ends without waiting, the outer one carries on without
// suspending; otherwise inner takes over its frame, leaving the Routine nothing to destroy.
Routine::promise_type::Suspension Routine::promise_type::await_transform(Routine routine) {
    if (!routine.step()) return {true};
    inner = std::exchange(routine.frame, nullptr);
    return {false};
}

RoutineHandle::RoutineHandle(RunningRoutine* routine) : routine(routine) {}

bool RoutineHandle::isRunning() const {
    return routine && routine->owner;
}

void RoutineHandle::stop() {
    if (routine) routine->stop();
}

} // namespace quorrin

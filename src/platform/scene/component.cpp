/*
 * Passes a component's state changes and routines on to the run's Scheduler, and looks objects up
 * by path.
 */
#include "platform/scene/component.hpp"

#include "platform/scene/scenes.hpp"
#include "platform/scene/scheduler.hpp"

namespace quorrin {
namespace {

// Parameters are taken by value so that the action lives in the coroutine until the delay is over.
Routine delayed(double delaySeconds, std::function<void()> action) {
    co_await seconds(delaySeconds);
    action();
}

} // namespace

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before creation only the flag changes.
    if (created_) runState<Scheduler>().refresh({this});
}

RoutineHandle Component::startRoutine(Routine routine) {
    return runState<Scheduler>().start(*this, std::move(routine));
}

RoutineHandle Component::after(double delaySeconds, std::function<void()> action) {
    return startRoutine(delayed(delaySeconds, std::move(action)));
}

void Component::wake() {
    // Clearing restsUntil_ first means that repeated calls reach the Scheduler once per rest.
    if (std::exchange(restsUntil_, 0) != 0) runState<Scheduler>().wake(*this);
}

void Component::stopAllRoutines() {
    runState<Scheduler>().stopRoutinesOf(*this);
}

Handle<Object> Component::tryFind(std::string_view path) const {
    // The component's own scene comes first; the global search is only a fallback.
    const Handle<Object> own = object_->scene().root().tryChild(path);
    return own ? own : quorrin::tryFind(path);
}

Handle<Object> Component::find(std::string_view path) const {
    const Handle<Object> own = object_->scene().root().tryChild(path);
    return own ? own : quorrin::find(path);
}

} // namespace quorrin

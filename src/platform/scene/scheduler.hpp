#pragma once

#include "platform/scene/component.hpp"

#include <array>
#include <cstdint>

namespace quorrin {

class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine) : owner(&owner), routine(std::move(routine)) {}

    /// Empty once the routine has ended or was stopped.
    Handle<Component> owner;
    Routine routine;
    std::uint64_t lastFrame = 0;
};

/// Calls every component's steps and routines in their fixed order. Only the engine talks to it.
class Scheduler {
public:
    /// Brings components in line with their objects: creates, enables and disables them as needed.
    void refresh(std::vector<Component*> components);
    void runStartSteps();
    void runFrame(float deltaSeconds);
    void destroyLater(Object& object);
    void destroyDoomed();
    /// Runs the destruction steps of everything on and below `object`, without deleting it.
    void retire(Object& object);

    RoutineHandle start(Component& owner, Routine routine);
    void stopRoutinesOf(const Component& owner);

    void notifyPause(bool paused);
    void notifyFocus(bool focused);
    void notifyQuit();
    void notifyLanguageChanged();
    void offerBackKey(const Scene& scene);

private:
    void runStep(Component::Step step, void (Component::*call)());
    void stepRoutines();
    void step(RunningRoutine& running);
    void notify(const std::function<void(Component&)>& call);

    std::vector<Handle<Component>> created;
    std::vector<Handle<Component>> unstarted;
    std::array<std::vector<Handle<Component>>, 4> stepping;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::vector<Handle<Object>> doomed;
    float physicsBacklog = 0;
};

std::string typeName(const std::type_info& type);

/// Logs an exception that escaped from a component, so that one broken step cannot take the game down.
void reportFailure(const Component& component, const std::exception& failure);

template <class Call>
void guarded(Component& component, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        reportFailure(component, failure);
    }
}

} // namespace quorrin

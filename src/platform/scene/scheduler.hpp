#pragma once

#include "platform/scene/component.hpp"

#include <array>
#include <cstdint>

namespace quorrin {

class Scheduler;

class RunningRoutine : public Tracked {
public:
    RunningRoutine(Scheduler& scheduler, Component& owner, Routine routine)
        : owner(&owner), routine(std::move(routine)), scheduler(&scheduler) {}

    void stop();

    /// Empty once the routine has ended or was stopped.
    Handle<Component> owner;
    Routine routine;
    std::uint64_t lastFrame = 0;

private:
    Scheduler* scheduler;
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

    /// Ends the component's rest in every step.
    void wake(Component& component);
    /// Calls every step whatever rests were asked for: for comparing play with rests and without.
    bool ignoresRests = false;

    RoutineHandle start(Component& owner, Routine routine);
    void stopRoutinesOf(const Component& owner);

    void notifyPause(bool paused);
    void notifyFocus(bool focused);
    void notifyQuit();
    void notifyLanguageChanged();
    void offerBackKey(const Scene& scene);
    /// True if a component keeps the game running for now.
    bool offerClose();

private:
    friend class RunningRoutine;

    /// The components of one step in their order, and the game time before which each rests. The times lie apart
    /// from the components, so that passing over those that rest reads a few cache lines and nothing else.
    struct Stepping {
        std::vector<double> wakeTimes;
        std::vector<Handle<Component>> components;

        void add(Component* component) {
            wakeTimes.push_back(0);
            components.emplace_back(component);
        }
    };

    void runStep(Component::Step step, void (Component::*call)());
    void stepRoutines();
    void step(size_t index);
    void notify(const std::function<void(Component&)>& call);

    std::vector<Handle<Component>> created;
    std::vector<Handle<Component>> unstarted;
    std::array<Stepping, 4> stepping;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    /// For each routine, the game time before which it has nothing to do. They lie apart from the routines, so that
    /// passing over those that wait out a time reads a few cache lines and nothing else.
    std::vector<double> routineWakeTimes;
    /// Some routine may have lost its owner or been stopped since the last sweep.
    bool routinesMayHaveEnded = false;
    /// Some routine has come to its end in a step since the last sweep. Its wake time says so, so that sweeping
    /// it away need not look at every routine.
    bool routinesEndedInSteps = false;
    /// Some component may have gone since the last sweep of `created`.
    bool componentsMayHaveGone = false;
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

/*
 * Takes components through creation, enabling, starting, frame steps and destruction, and steps
 * their routines. refresh creates them and queues them in unstarted, runStartSteps moves them into
 * the step lists, and runFrame walks those lists, with the routines between the frame and late
 * steps and the deletion of doomed objects last. Component calls go through guarded, so a
 * std::exception from one is logged and the rest still run. Such calls can build objects or start
 * routines, so the loops around them work on indices, copies or batches taken beforehand.
 */
#include "platform/scene/scheduler.hpp"

#include "platform/services/log.hpp"
#include "platform/services/time.hpp"

#include <cmath>
#include <cxxabi.h>
#include <fmt/core.h>
#include <limits>

namespace quorrin {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void reportFailure(const Component& component, const std::exception& failure) {
    Log::error(
        fmt::format("{} on {} failed: {}", typeName(typeid(component)), component.object().path(), failure.what()));
}

void Scheduler::refresh(std::vector<Component*> components) {
    std::ranges::stable_sort(components, {}, &Component::stepOrder);
    // Queue the start steps first: objects that a creation step shows or builds then start after these.
    for (Component* component : components)
        if (!component->started_ && component->object().isActiveInHierarchy()) unstarted.push_back(component);

    for (Component* component : components) {
        if (component->destroyed_) continue;
        if (!component->created_ && component->object().isActiveInHierarchy()) {
            // Set before the call, so a refresh set off by onCreate does not create the component
            // twice.
            component->created_ = true;
            created.push_back(component);
            guarded(*component, [&] { component->onCreate(); });
        }
        // Worked out after onCreate, which may have disabled the component or hidden its object.
        const bool live = component->created_ && component->enabled_ && component->object().isActiveInHierarchy();
        if (std::exchange(component->live_, live) != live)
            guarded(*component, [&] { live ? component->onEnable() : component->onDisable(); });
    }
}

void Scheduler::runStartSteps() {
    while (!unstarted.empty()) {
        for (const auto& component : std::exchange(unstarted, {})) {
            // refresh may queue a component repeatedly before it starts; started_ weeds out the
            // duplicates. One that is not live is dropped here and queued again by a later
            // refresh.
            if (!component || !component->live_ || component->started_) continue;
            component->started_ = true;
            for (Stepping& list : stepping)
                list.add(component);
            guarded(*component, [&] { component->onStart(); });
        }
    }
}

void Scheduler::runFrame(float deltaSeconds) {
    runStartSteps();
    // Time left over carries into the next frame: with a step of 0.02, a frame of 0.05 gives two
    // physics steps and leaves 0.01.
    for (physicsBacklog += deltaSeconds; physicsBacklog >= Time::physicsStep; physicsBacklog -= Time::physicsStep)
        runStep(Component::Step::Physics, &Component::onPhysicsStep);
    runStep(Component::Step::Frame, &Component::onFrame);
    runStartSteps();
    stepRoutines();
    runStep(Component::Step::LateFrame, &Component::onLateFrame);
    runStep(Component::Step::Gui, &Component::onGui);
    runStartSteps();
    destroyDoomed();
}

void Scheduler::runStep(Component::Step step, void (Component::*call)()) {
    Stepping& list = stepping[static_cast<size_t>(step)];
    bool hasIdlers = false;
    const double now = Time::now() + Wait::slack; // As a routine's wait counts it.
    for (size_t index = 0; index < list.wakeTimes.size(); ++index) {
        if (list.wakeTimes[index] > now) continue;
        Component* component = list.components[index].get();
        if (component && component->live_) {
            guarded(*component, [&] { (component->*call)(); });
            // Read after the call, so a rest asked for in it takes effect at once.
            const double wakeTime = ignoresRests ? 0 : component->restsUntil_;
            list.wakeTimes[index] = wakeTime;
            if (wakeTime > now) component->restSlots_[static_cast<size_t>(step)] = static_cast<std::uint32_t>(index);
        }
        hasIdlers |= !component || component->skips(step);
    }
    if (!hasIdlers) return;
    // Closes the gaps and keeps the order, moving both arrays alike since they share indices.
    // Entries shift only towards the front, which wake relies on.
    size_t kept = 0;
    for (size_t index = 0; index < list.components.size(); ++index) {
        const Component* component = list.components[index].get();
        if (!component || component->skips(step)) continue;
        list.wakeTimes[kept] = list.wakeTimes[index];
        std::swap(list.components[kept++], list.components[index]);
    }
    list.wakeTimes.resize(kept);
    list.components.resize(kept);
}

void Scheduler::wake(Component& component) {
    for (size_t step = 0; step < stepping.size(); ++step) {
        if (component.skips(static_cast<Component::Step>(step))) continue;
        Stepping& list = stepping[step];
        // The component lies at its noted slot or before it, so the search goes down from there:
        // noted at 5 with two earlier entries dropped, it is found at 3.
        for (size_t i = std::min<size_t>(component.restSlots_[step] + 1, list.components.size()); i-- > 0;) {
            if (list.components[i].get() != &component) continue;
            list.wakeTimes[i] = 0;
            break;
        }
    }
}

void RunningRoutine::stop() {
    // The routine is just marked here; stepRoutines drops it later, so a routine may be stopped
    // while the list is walked.
    owner = nullptr;
    scheduler->routinesMayHaveEnded = true;
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    const size_t index = routines.size();
    RunningRoutine* running =
        routines.emplace_back(std::make_unique<RunningRoutine>(*this, owner, std::move(routine))).get();
    // Added before the first step, because step writes to this index. `running` stays valid if the
    // list grows, as the routine is held by pointer.
    routineWakeTimes.push_back(0);
    step(index); // It may start routines of its own.
    return RoutineHandle(running);
}

void Scheduler::step(size_t index) {
    RunningRoutine& running = *routines[index];
    running.lastFrame = Time::frameCount();
    // Stays false if the step throws, so a failed routine ends.
    bool goesOn = false;
    guarded(*running.owner, [&] { goesOn = running.routine.step(); });
    if (goesOn) {
        // Read again: a routine that starts routines may have moved the list.
        routineWakeTimes[index] = running.routine.wakeTime();
    } else {
        running.owner = nullptr;
        // NaN fails the `<= now` test in stepRoutines, so an ended routine is passed over until it
        // is swept.
        routineWakeTimes[index] = std::numeric_limits<double>::quiet_NaN();
        routinesEndedInSteps = true;
    }
}

void Scheduler::stepRoutines() {
    const double now = Time::now() + Wait::slack;
    for (size_t i = 0; i < routines.size(); ++i) {   // Routines start routines, so the list may grow.
        if (!(routineWakeTimes[i] <= now)) continue; // Not due, or at its end.
        RunningRoutine& running = *routines[i];
        // A routine started earlier in this frame has already had its step, so it waits for the
        // next.
        if (running.owner && running.lastFrame != Time::frameCount()) {
            step(i);
        } else if (!running.owner) {
            routinesMayHaveEnded = true;
        }
    }
    const bool mayHaveLostOwners = std::exchange(routinesMayHaveEnded, false);
    // The exchange comes first, so the flag is reset even when lost owners force the sweep.
    if (!std::exchange(routinesEndedInSteps, false) && !mayHaveLostOwners) return;
    // Those that go are dropped in the order in which std::erase_if would drop them.
    size_t kept = 0;
    for (size_t i = 0; i < routines.size(); ++i) {
        if (std::isnan(routineWakeTimes[i]) || (mayHaveLostOwners && !routines[i]->owner)) continue;
        if (kept != i) {
            routines[kept] = std::move(routines[i]);
            routineWakeTimes[kept] = routineWakeTimes[i];
        }
        ++kept;
    }
    routines.resize(kept);
    routineWakeTimes.resize(kept);
}

void Scheduler::stopRoutinesOf(const Component& owner) {
    for (const auto& running : routines)
        if (running->owner == &owner) running->stop();
}

void Scheduler::destroyLater(Object& object) {
    doomed.push_back(&object);
}

void Scheduler::retire(Object& object) {
    routinesMayHaveEnded = true; // Their owners go now.
    componentsMayHaveGone = true;
    for (const auto& component : object.getAllInChildren<Component>()) {
        // The first visit sets destroyed_, so a second retire runs nothing twice. A component that
        // was not created gets neither onDisable nor onDestroy.
        if (std::exchange(component->destroyed_, true) || !component->created_) continue;
        if (std::exchange(component->live_, false)) guarded(*component, [&] { component->onDisable(); });
        guarded(*component, [&] { component->onDestroy(); });
    }
}

void Scheduler::destroyDoomed() {
    while (!doomed.empty()) {
        const auto batch = std::exchange(doomed, {});
        // The whole batch is retired before anything in it is deleted. Objects doomed by these
        // steps form the next batch.
        for (const auto& object : batch)
            if (object) retire(*object);
        for (const auto& object : batch) {
            // An object doomed twice was deleted at its first entry, which emptied this handle.
            if (!object) continue;
            object->detach();
            delete object.get();
        }
    }
    // Sweeping costs a pass over every component, so it is done only now and then, and only after some went.
    if (Time::frameCount() % 256 == 0 && std::exchange(componentsMayHaveGone, false))
        std::erase_if(created, [](const auto& component) { return !component; });
}

void Scheduler::notify(const std::function<void(Component&)>& call) {
    // A copy, because a call may create components; those newcomers are not told.
    for (const auto& component : std::vector(created))
        if (component && component->live_) guarded(*component, [&] { call(*component); });
}

void Scheduler::notifyPause(bool paused) {
    notify([paused](Component& component) { component.onPause(paused); });
}

void Scheduler::notifyFocus(bool focused) {
    notify([focused](Component& component) { component.onFocus(focused); });
}

void Scheduler::notifyQuit() {
    notify([](Component& component) { component.onQuit(); });
}

void Scheduler::notifyLanguageChanged() {
    notify([](Component& component) { component.onLanguageChanged(); });
}

void Scheduler::offerBackKey(const Scene& scene) {
    bool taken = false;
    // Goes from the latest created component to the earliest until one takes the key. If onBackKey
    // throws, taken stays false and the next is asked.
    for (size_t i = created.size(); i-- > 0 && !taken;) {
        Component* component = created[i];
        if (component && component->live_ && &component->object().scene() == &scene)
            guarded(*component, [&] { taken = component->onBackKey(); });
    }
}

bool Scheduler::offerClose() {
    bool taken = false;
    for (size_t i = created.size(); i-- > 0 && !taken;) {
        Component* component = created[i];
        if (component && component->live_) guarded(*component, [&] { taken = component->onCloseAsked(); });
    }
    return taken;
}

} // namespace quorrin

/*
 * Moves the game on one step per frame(): the clocks first, then services, scene requests and the
 * scheduler, and last the input's end of frame and the preferences. Pausing and quitting go
 * through the same scheduler as notifications and save the preferences too. Once the engine is
 * paused or has quit, frame() does nothing.
 */
#include "platform/engine.hpp"

#include "platform/scene/display_list.hpp"
#include "platform/scene/input.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/scene/scheduler.hpp"
#include "platform/services/device.hpp"
#include "platform/storage/preferences.hpp"

namespace quorrin {
namespace {

constexpr double longestFrameSeconds = 1.0 / 3;
constexpr double shortestSleepSeconds = 10;

struct QuitRequest {
    bool made = false;
};

} // namespace

void requestQuit() {
    runState<QuitRequest>().made = true;
}

Engine::Engine(std::function<Ticks()> localClock) : localClock(std::move(localClock)) {
    readClock();
}

void Engine::readClock() {
    runState<Time>().clock_ = localClock();
}

// A clock that has moved on ten seconds or more since the last frame is played to the game as a
// pause and a resume. resume() reads the clock in between, so the two notifications see the times
// before and after the gap.
void Engine::deliverSleepAsPause() {
    if (paused || secondsBetween(Time::clock(), localClock()) < shortestSleepSeconds) return;
    setPaused(true); // The game still sees the clock of its last frame.
    resume();
}

void Engine::frame(double deltaSeconds) {
    if (paused || hasQuit) return;
    deliverSleepAsPause();
    readClock();
    Time& time = runState<Time>();
    // A stall of 2 s moves game time on by a third of a second, and a negative delta by nothing.
    deltaSeconds = std::clamp(deltaSeconds, 0.0, longestFrameSeconds);
    time.frameStart_ = time.now_;
    time.now_ += deltaSeconds;
    time.delta_ = static_cast<float>(deltaSeconds);
    ++time.frameCount_;

    pollServices();
    const std::vector<Scene*> before = Scenes::loaded();
    runState<Scenes>().advanceRequests();
    // A request still waiting counts as a change, so isBusy() stays true until it is through.
    scenesChanged = Scenes::loaded() != before || !runState<Scenes>().requests_.empty();
    runState<Scheduler>().runFrame(time.delta_);
    input().endFrame();
    Preferences::save();
}

void Engine::draw(Painter& painter) {
    DisplayList().paint(painter);
}

bool Engine::isBusy() const {
    return scenesChanged || Input::isBusy();
}

Input& Engine::input() {
    return runState<Input>();
}

void Engine::setPaused(bool isPaused) {
    paused = isPaused;
    input().cancel();
    runState<Scheduler>().notifyPause(paused);
    Preferences::save();
}

void Engine::pause() {
    if (!paused) setPaused(true);
}

void Engine::resume() {
    if (!paused) return;
    // Read before the scheduler is told, so that whatever it runs on resuming sees the present
    // time.
    readClock();
    setPaused(false);
}

void Engine::setFocus(bool focused) {
    if (!focused) input().cancel();
    runState<Scheduler>().notifyFocus(focused);
}

void Engine::pollServices() {
    for (Service* provider : runState<ProvidedServices>().polled)
        provider->poll();
}

bool Engine::mayClose() {
    // The scheduler is asked only while the game runs; if it takes up the offer, the window stays.
    return paused || hasQuit || !runState<Scheduler>().offerClose();
}

bool Engine::isQuitRequested() const {
    return runState<QuitRequest>().made;
}

void Engine::quit() {
    if (std::exchange(hasQuit, true)) return;
    // The clock is not read again: a game closed while minimised is then saved as of the pause, and the time since
    // counts as time away at the next start.
    input().cancel();
    runState<Scheduler>().notifyQuit();
    runState<Scenes>().retireEverything();
    Preferences::save();
    for (const auto& provider : runState<ProvidedServices>().all)
        provider->finish();
}

} // namespace quorrin

#pragma once

#include "platform/scene/run_state.hpp"
#include "platform/services/time.hpp"

#include <functional>

namespace quorrin {

class Input;
class Painter;

/// One run of a game: it owns all scenes, services and class-wide state, and moves them on frame by frame.
/// Destroying it without quit() is like a kill: no step runs and nothing is written.
class Engine {
public:
    explicit Engine(std::function<Ticks()> localClock);

    void frame(double deltaSeconds);
    void draw(Painter& painter);
    Input& input();
    /// Whether the player had something going in the last frame: a finger down, a view that coasts, or a scene that
    /// came or went or is on its way.
    bool isBusy() const;

    /// No frames run until resume(); only pollServices() should be called meanwhile.
    void pause();
    void resume();
    bool isPaused() const { return paused; }
    void setFocus(bool focused);
    void pollServices();

    /// The player closes the window: true if the game may end now, false if it stays to ask first. A paused game
    /// ends.
    bool mayClose();
    bool isQuitRequested() const;
    void quit();

private:
    void setPaused(bool isPaused);
    void readClock();
    void deliverSleepAsPause();

    RunStates states;
    std::function<Ticks()> localClock;
    bool paused = false;
    bool hasQuit = false;
    bool scenesChanged = false;
};

} // namespace quorrin

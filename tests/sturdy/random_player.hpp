#pragma once

#include "sturdy/trial.hpp"

#include <map>
#include <random>

namespace quorrin {

/// Plays without a plan, but prefers what can be tapped, and of that what it has tapped least. The same seed on the
/// same files gives the same play. Whatever must never happen is reported to the trial.
class RandomPlayer {
public:
    RandomPlayer(Harness& game, Trial& trial, unsigned seed) : game(game), trial(trial), chance(seed) {}

    /// Taps, drags, keys, pauses, clock jumps and restarts.
    void play(int actions);
    /// Only taps, and only while a panel is open.
    void rummage(int taps);
    /// Gets back to a scene in which there is something to tap, as a player who wants out would.
    void findWayOn();
    /// Looks for error lines and impossible balances.
    void check();
    /// Lets time pass in the longest frames that the engine takes.
    void idle(double seconds);

    /// Error lines that are no fault.
    std::function<bool(const std::string&)> isExpected = [](const std::string&) { return false; };

private:
    struct Target {
        Object* object;
        Vec2 point;
    };

    void act();
    void tapControl();
    void tapTwice();
    void tapAnywhere();
    void holdControl();
    void drag();
    void pinch();
    void turnWheel();
    void type();
    void back();
    void wait();
    void pause();
    void jumpClock();
    void restart();
    void draw();

    std::vector<Target> reachableControls() const;
    std::optional<Target> chooseControl();
    void tapAt(Vec2 point);
    void runFrames(int count);
    void runFrame(double seconds);
    double someAbsence();
    Vec2 somePoint();
    int below(int bound) { return static_cast<int>(chance() % bound); }
    double between(double low, double high) { return low + (high - low) * chance() / chance.max(); }

    Harness& game;
    Trial& trial;
    std::mt19937 chance;
    std::map<std::string, int> timesTapped;
};

} // namespace quorrin

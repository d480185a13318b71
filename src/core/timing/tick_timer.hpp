#pragma once

namespace quorrin {

/// Throttles periodic work: ask `tick()` every frame and work only when it answers true.
class TickTimer {
public:
    /// The first tick comes after one to two durations, which spreads out timers made in the same frame.
    explicit TickTimer(float tickDuration);
    bool tick();
    /// The game time before which `tick()` cannot answer true.
    double nextTickTime() const { return lastTickTime + tickDuration; }

private:
    float tickDuration;
    double lastTickTime;
};

} // namespace quorrin
